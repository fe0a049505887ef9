#pragma once
// The running program as the settings store needs it.
#include <string>

namespace mirelon::setting::win32 {

// The full path of the running program, however long.
std::wstring CurrentProgramPath();

}  // namespace mirelon::setting::win32
