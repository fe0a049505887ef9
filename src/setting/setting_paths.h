#pragma once
// Where the settings live: "Mirelon.ini" in the program's own folder,
// whatever the program file is called.
#include <string>
#include <string_view>

namespace mirelon::setting {

inline constexpr std::wstring_view SettingFileName = L"Mirelon.ini";

// The folder part of the program's path, up to and including its last "\"
// (or ":"); empty when the path has neither.
std::wstring ExeDirOf(std::wstring_view exe_name);

}  // namespace mirelon::setting
