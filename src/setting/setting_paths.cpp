#include "setting/setting_paths.h"

namespace mirelon::setting {

std::wstring ExeDirOf(std::wstring_view exe_name) {
  const std::size_t last = exe_name.find_last_of(L"\\:");
  if (last == std::wstring_view::npos) return {};
  return std::wstring(exe_name.substr(0, last + 1));
}

}  // namespace mirelon::setting
