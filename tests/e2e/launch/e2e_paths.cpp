#include "launch/e2e_paths.h"

#include <windows.h>

#include <string_view>

namespace mirelon::tests {

namespace {
// The build passes "Z:/unix/path"; the build tree's path is UTF-8 on Linux.
std::wstring WindowsPath(std::string_view built) {
  std::wstring path(built.size(), L'\0');
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, built.data(), static_cast<int>(built.size()),
                                      path.data(), static_cast<int>(path.size()));
  path.resize(n);
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  return path;
}
}  // namespace

std::wstring DroplistExe() { return WindowsPath(MIRELON_DROPLIST_EXE); }
std::wstring ArgRecordExe() { return WindowsPath(MIRELON_ARGRECORD_EXE); }
std::wstring ClipHoldExe() { return WindowsPath(MIRELON_CLIPHOLD_EXE); }

}  // namespace mirelon::tests
