#pragma once
#include <string>
#include <string_view>

namespace mirelon::win32 {

// Starts a command line as a detached process (no console) and does not wait.
// The program comes from the front of the line, found by the system's usual
// search. Wide throughout, so a path the narrow code page cannot spell
// still starts. Returns whether it started; callers may ignore that.
bool StartDetached(std::wstring_view commandLine);

// The system folder (System32 as the process sees it), without a trailing "\".
std::wstring SystemFolder();
// The Windows folder shared by all users (not a session's own), without a
// trailing "\".
std::wstring WindowsFolder();
// The process's environment variable name; empty when it is not set.
std::wstring EnvironmentVariable(const wchar_t* name);

}  // namespace mirelon::win32
