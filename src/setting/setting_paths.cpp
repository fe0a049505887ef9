/*
 * Keeps the separator so that a file name can follow directly: "C:\a\b.exe" gives "C:\a\".
 */
#include "setting/setting_paths.h"

namespace mirelon::setting {

std::wstring ExeDirOf(std::wstring_view exeName) {
  const std::size_t last = exeName.find_last_of(L"\\:");
  if (last == std::wstring_view::npos) return {};
  return std::wstring(exeName.substr(0, last + 1));
}

}  // namespace mirelon::setting
