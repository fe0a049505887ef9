#pragma once
// Where the build put the programs the end-to-end tests start, as Windows
// paths (the build tree seen through Wine's Z: drive).
#include <string>

namespace mirelon::tests {

std::wstring DroplistExe();
std::wstring ArgRecordExe();
std::wstring ClipHoldExe();

// The variable that names the folder argrecord.exe records into.
inline constexpr wchar_t kArgRecordDirVariable[] = L"MIRELON_ARGRECORD_DIR";

}  // namespace mirelon::tests
