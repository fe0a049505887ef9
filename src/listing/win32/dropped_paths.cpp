#include "listing/win32/dropped_paths.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "win32/codepage.h"

namespace mirelon::listing::win32 {

UINT DroppedPaths::Count() const {
  const UINT count = ::DragQueryFileA(drop_, 0xFFFFFFFF, nullptr, 0);
  return static_cast<int>(count) > 0 ? count : 0;
}

std::wstring DroppedPaths::Path(UINT index) const {
  if (wide_) {
    const UINT length = ::DragQueryFileW(drop_, index, nullptr, 0);
    std::wstring path(length + 1, L'\0');
    path.resize(::DragQueryFileW(drop_, index, path.data(), length + 1));
    return path;
  }
  // The path's length first: one that does not fit the 1024 bytes is read
  // whole into a buffer of its own size, never cut to another folder. A
  // narrow drop gives the length in bytes; of a wide one (the shell's, every
  // paste) the system may give it in UTF-16 characters, each of which can
  // take two bytes in the narrow code page: the buffer holds twice that.
  const std::size_t length = ::DragQueryFileA(drop_, index, nullptr, 0);
  std::string path(std::max<std::size_t>(1024, 2 * length + 1), '\0');
  ::DragQueryFileA(drop_, index, path.data(), static_cast<UINT>(path.size()));
  path.resize(std::strlen(path.c_str()));  // the string's own zero ends it at the latest
  return mirelon::win32::Widen(path);
}

std::vector<std::wstring> ReadDroppedPaths(HDROP drop) {
  const DroppedPaths read(drop, true);
  std::vector<std::wstring> paths;
  const UINT count = read.Count();
  paths.reserve(count);
  for (UINT i = 0; i < count; ++i) paths.push_back(read.Path(i));
  return paths;
}

}  // namespace mirelon::listing::win32
