/*
 * Judges a path by its text alone, without asking the file system, and puts the extended prefix
 * before it where the form allows or the length demands it.
 */
#include "listing/extended_path.h"

namespace mirelon::listing {

namespace {

constexpr std::size_t kMaxPath = 260;  // the plain form's limit, MAX_PATH

bool IsLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// names is "a\b\c": every one there, none "." or "..".
bool ArePlainNames(std::wstring_view names) {
  for (;;) {
    const std::size_t end = names.find(L'\\');
    const std::wstring_view name = names.substr(0, end);
    // An empty name means a doubled or a final "\", so "C:\a\" is not plain.
    if (name.empty() || name == L"." || name == L"..") return false;
    if (end == std::wstring_view::npos) return true;
    names.remove_prefix(end + 1);
  }
}

}  // namespace

bool IsPlainFullPath(std::wstring_view path) {
  if (path.find(L'/') != std::wstring_view::npos) return false;
  // "C:\" is accepted by its size, since the empty rest after it would fail as a name.
  if (path.size() >= 3 && IsLetter(path[0]) && path[1] == L':' && path[2] == L'\\')
    return path.size() == 3 || ArePlainNames(path.substr(3));
  if (!path.starts_with(L"\\\\")) return false;
  const std::wstring_view names = path.substr(2);
  // A server and a share at least; "\\?\" and "\\.\" name no server.
  const std::size_t share = names.find(L'\\');
  // Only "?" needs a test of its own here; "." as the server is refused by ArePlainNames.
  return share != std::wstring_view::npos && names.substr(0, share) != L"?" && ArePlainNames(names);
}

bool HasNameEndingInDotOrSpace(std::wstring_view path) {
  for (std::size_t i = 0; i < path.size(); ++i)
    if ((path[i] == L'.' || path[i] == L' ') && (i + 1 == path.size() || path[i + 1] == L'\\'))
      return true;
  return false;
}

std::wstring ExtendedPath(std::wstring_view path) {
  if (path.starts_with(L"\\\\?\\") || path.starts_with(L"\\\\.\\")) return std::wstring(path);
  if (!IsPlainFullPath(path) && path.size() < kMaxPath) return std::wstring(path);
  // The share's own two backslashes are dropped, as the prefix takes their place: "\\server\share"
  // gives "\\?\UNC\server\share".
  if (path.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + std::wstring(path.substr(2));
  return L"\\\\?\\" + std::wstring(path);
}

}  // namespace mirelon::listing
