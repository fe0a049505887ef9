#pragma once
#include <string>
#include <string_view>

namespace mirelon::setting {

// The text without the run of "\" at its end. Only the backslash counts:
// "/" and ":" stay, so "C:\" becomes "C:".
std::wstring TrimTrailingDelimiters(std::wstring_view text);

}  // namespace mirelon::setting
