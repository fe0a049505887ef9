#pragma once
// Explorer's order through StrCmpLogicalW, bound from the system's shlwapi
// on first use.
#include "listing/explorer_order.h"

namespace mirelon::listing::win32 {

class LogicalExplorerOrder final : public ExplorerOrder {
 public:
  void Sort(std::span<const wchar_t*> names) const override;
};

}  // namespace mirelon::listing::win32
