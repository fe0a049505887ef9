#pragma once
// Where the settings live: "Mirelon.ini" in the program's own folder,
// whatever the program file is called.
#include <string>
#include <string_view>

namespace mirelon::setting {

// Known elsewhere as SettingFileName.
inline constexpr std::wstring_view kSettingFileName = L"Mirelon.ini";

// The folder part of the program's path, up to and including its last "\"
// (or ":"); empty when the path has neither.
std::wstring ExeDirOf(std::wstring_view exeName);

}  // namespace mirelon::setting
