#pragma once
// Ascending sort of names in the locale's order. Not stable: names that
// compare equal may come out in either order. Duplicates stay.
#include <cstdint>
#include <string>
#include <vector>

#include "listing/name_collator.h"

namespace mirelon::listing {

void SortNames(std::vector<std::wstring>& names, const NameCollator& collator);
// The same order as indices into names, which stay as they are.
std::vector<std::uint32_t> SortedOrder(const std::vector<std::wstring>& names,
                                       const NameCollator& collator);

}  // namespace mirelon::listing
