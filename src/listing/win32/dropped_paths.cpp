/*
 * Asks the shell for the count, then for each path's length and its text.
 */
#include "listing/win32/dropped_paths.h"

#include <string>
#include <utility>

namespace mirelon::listing::win32 {

std::vector<std::wstring> ReadDroppedPaths(HDROP drop) {
  std::vector<std::wstring> paths;
  const auto query = mirelon::win32::Shell().DragQueryFileW;
  if (!query) return paths;  // no shell32: it cannot say
  const UINT count = query(drop, 0xFFFFFFFF, nullptr, 0);
  if (static_cast<int>(count) <= 0) return paths;  // none, or it cannot say
  paths.reserve(count);
  for (UINT i = 0; i < count; ++i) {
    const UINT length = query(drop, i, nullptr, 0);
    // One unit more for the terminating NUL the call writes; the resize then cuts the string to
    // the count copied, which excludes it.
    std::wstring path(length + 1, L'\0');
    path.resize(query(drop, i, path.data(), length + 1));
    paths.push_back(std::move(path));
  }
  return paths;
}

}  // namespace mirelon::listing::win32
