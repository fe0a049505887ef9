#pragma once
#include <windows.h>

#include <string>

namespace mirelon::win32 {

// The system's text for an error code, without trailing blanks, line ends
// and full stops (both "." and the ideographic "。"), ready to be set inside
// one of our own messages.
std::wstring SystemMessage(DWORD code);

}  // namespace mirelon::win32
