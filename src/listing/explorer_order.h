#pragma once
// The order in which Explorer shows names: the system's own comparison, in
// which digits count as numbers (a2 before a10). The program asks the
// system; tests bring an order of their own.
#include <span>

namespace mirelon::listing {

class ExplorerOrder {
 public:
  virtual ~ExplorerOrder() = default;
  // Sorts names ascending, each a text ending in NUL. Not stable: names that
  // compare equal may come out in either order.
  virtual void Sort(std::span<const wchar_t*> names) const = 0;
};

}  // namespace mirelon::listing
