/*
 * Cuts a path at one index, so both parts join back into it.
 */
#include "listing/path_parts.h"

namespace mirelon::listing {

namespace {
std::size_t SplitPoint(std::wstring_view path) {
  std::size_t last = path.find_last_of(L"\\:");
  // For "C:\a\b" the last separator is at 4, giving 5.
  return last == std::wstring_view::npos ? 0 : last + 1;
}
}  // namespace

std::wstring_view FolderPart(std::wstring_view path) { return path.substr(0, SplitPoint(path)); }

std::wstring_view NamePart(std::wstring_view path) { return path.substr(SplitPoint(path)); }

}  // namespace mirelon::listing
