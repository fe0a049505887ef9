#include "win32/system_message.h"

namespace mirelon::win32 {

std::wstring SystemMessage(DWORD code) {
  wchar_t buffer[1024];
  DWORD n = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                             code, 0, buffer, sizeof buffer / sizeof buffer[0], nullptr);
  while (n > 0) {
    const wchar_t c = buffer[n - 1];
    if (c > L' ' && c != L'.' && c != L'。') break;
    --n;
  }
  return std::wstring(buffer, n);
}

}  // namespace mirelon::win32
