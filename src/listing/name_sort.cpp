/*
 * Builds each name's locale key once and sorts indices by those keys, so no key is made again
 * during comparisons. SortNames then moves the strings into that order, while SortedOrder hands
 * back the indices alone.
 */
#include "listing/name_sort.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace mirelon::listing {

std::vector<std::uint32_t> SortedOrder(const std::vector<std::wstring>& names,
                                       const NameCollator& collator) {
  std::vector<std::uint32_t> order(names.size());
  for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  if (names.size() < 2) return order;

  // All keys in one buffer; one key per name, found by its start offset.
  std::string keys;
  std::vector<std::size_t> starts;
  starts.reserve(names.size() + 1);
  for (const std::wstring& name : names) {
    starts.push_back(keys.size());
    collator.AppendSortKey(name, keys);
  }
  // An end mark, so that the last key too has a starts[i + 1]: keys of 3 and 5 bytes give starts
  // 0, 3, 8.
  starts.push_back(keys.size());

  auto key = [&](std::uint32_t i) {
    return std::string_view(keys).substr(starts[i], starts[i + 1] - starts[i]);
  };
  // string_view compares as unsigned bytes (char_traits<char>::compare is memcmp).
  std::sort(order.begin(), order.end(),
            [&](std::uint32_t a, std::uint32_t b) { return key(a) < key(b); });
  return order;
}

void SortNames(std::vector<std::wstring>& names, const NameCollator& collator) {
  if (names.size() < 2) return;
  const std::vector<std::uint32_t> order = SortedOrder(names, collator);
  std::vector<std::wstring> sorted;
  sorted.reserve(names.size());
  // Each index occurs once in order, so no name is moved from twice.
  for (std::uint32_t i : order) sorted.push_back(std::move(names[i]));
  names.swap(sorted);
}

}  // namespace mirelon::listing
