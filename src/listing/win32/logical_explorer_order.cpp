#include "listing/win32/logical_explorer_order.h"

#include <windows.h>

#include <algorithm>

#include "win32/system_functions.h"

namespace mirelon::listing::win32 {

namespace {

// Where shlwapi cannot be had: the locale's order ignoring case, which only
// differs in the digits.
int WINAPI CompareIgnoringCase(LPCWSTR a, LPCWSTR b) {
  return ::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a, -1, b, -1) - CSTR_EQUAL;
}

}  // namespace

void LogicalExplorerOrder::Sort(std::span<const wchar_t*> names) const {
  // Bound once per sort, called directly by the comparison: the system's
  // comparison is nearly all the cost of the sort.
  auto compare = mirelon::win32::ShellNames().StrCmpLogicalW;
  if (!compare) compare = CompareIgnoringCase;
  std::sort(names.begin(), names.end(),
            [compare](const wchar_t* a, const wchar_t* b) { return compare(a, b) < 0; });
}

}  // namespace mirelon::listing::win32
