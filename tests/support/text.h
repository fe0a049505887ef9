#pragma once
// Expected texts and what the programs left behind, in the forms the tests
// compare: listing text, its CP932 bytes, files' bytes, folder order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelon::tests {

// Every line followed by CR LF, the last one too.
std::wstring Joined(const std::vector<std::wstring>& lines);

// Conversions with code page 932 and UTF-8 themselves, not the program's
// code-page layer.
std::string Cp932(std::wstring_view text);
std::wstring FromCp932(std::string_view bytes);
std::string Utf8(std::wstring_view text);

// The whole file, or nothing when it cannot be opened.
std::optional<std::string> ReadBytes(const std::wstring& path);
bool Exists(const std::wstring& path);

// Prints line and a line end to stdout in UTF-8, for test helper programs
// whose output the Python tests read.
void PrintUtf8Line(const std::wstring& line);

// A folder's entries as FindFirstFileW/FindNextFileW give them, without
// "." and "..": the order the listing must keep.
std::vector<std::wstring> EntriesInFindOrder(const std::wstring& folder);

}  // namespace mirelon::tests
