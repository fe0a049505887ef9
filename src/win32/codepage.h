#pragma once
// The narrow (ANSI) code page at the program's edges: drops, find results,
// the listing file's bytes and command lines. Characters the code page lacks
// become the system's default replacement.
#include <string>
#include <string_view>

namespace mirelon::win32 {

std::wstring Widen(std::string_view narrow);
std::string Narrow(std::wstring_view wide);
// UTF-8, which spells every character (a lone surrogate becomes U+FFFD).
std::string Utf8(std::wstring_view wide);
// Appends the conversion of narrow to out without a temporary.
void AppendWidened(std::string_view narrow, std::wstring& out);

}  // namespace mirelon::win32
