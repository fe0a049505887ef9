#include "setting/win32/setting_program.h"

#include <windows.h>

namespace mirelon::setting::win32 {

std::wstring CurrentProgramPath() {
  // A result that fills the buffer may have been cut: grow and ask again,
  // up to the longest path the system has.
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), size);
    if (n < size || size >= 0x10000) {
      buffer.resize(n < size ? n : size);
      return buffer;
    }
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace mirelon::setting::win32
