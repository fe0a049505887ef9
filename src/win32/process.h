#pragma once
#include <string_view>

namespace mirelon::win32 {

// Starts a command line as a detached process (no console) and does not wait.
// The program comes from the front of the line, found by the system's usual
// search. Returns whether it started; callers may ignore that.
bool StartDetached(std::wstring_view commandLine);

}  // namespace mirelon::win32
