#pragma once
// Paths in the form the file functions take as they are, unchanged by the
// system: "\\?\C:\a\x." names the folder "x." itself, where the plain
// "C:\a\x." names "C:\a\x" (the system drops a name's final dot, and a
// path's final spaces), and the wide functions then take paths past
// MAX_PATH. Only a full path means the same in both forms; any other is
// left to the system as before.
#include <string>
#include <string_view>

namespace mirelon::listing {

// A full path on a drive ("C:\..." or "C:\") or a share
// ("\\server\share..."), with one "\" between its names, none of which is
// "." or "..", and no "/".
bool IsPlainFullPath(std::wstring_view path);

// Whether a name in path ends in a dot or a space, which the plain form may
// lose.
bool HasNameEndingInDotOrSpace(std::wstring_view path);

// "\\?\" before a plain full path ("\\?\UNC\server\share..." for a share).
// A path already in the "\\?\" or "\\.\" form is kept, and so is any other
// path shorter than MAX_PATH; a longer one gets "\\?\" before it, as the
// wide functions need.
std::wstring ExtendedPath(std::wstring_view path);

}  // namespace mirelon::listing
