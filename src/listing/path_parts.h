#pragma once
// Splitting a dropped path: both "\" and ":" end the folder part, so "C:x"
// has the folder part "C:" and the name part "x".
#include <string_view>

namespace mirelon::listing {

// Up to and including the last "\" or ":"; empty when there is neither.
std::wstring_view FolderPart(std::wstring_view path);
// Everything after that character; the whole path when there is none.
std::wstring_view NamePart(std::wstring_view path);

}  // namespace mirelon::listing
