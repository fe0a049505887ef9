#pragma once
// The user's locale order, ignoring case, as sort keys: comparing keys gives
// the same order as comparing the names themselves with CompareStringW
// (LOCALE_USER_DEFAULT, NORM_IGNORECASE), at a fraction of the cost.
#include "listing/name_collator.h"

namespace mirelon::listing::win32 {

class SortKeyCollator final : public NameCollator {
 public:
  void AppendSortKey(std::wstring_view name, std::string& keys) const override;
};

}  // namespace mirelon::listing::win32
