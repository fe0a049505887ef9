/*
 * Asks Windows for the temporary folder and widens the narrow answer.
 */
#include "setting/win32/temp_folder.h"

#include <windows.h>

#include "win32/codepage.h"

namespace mirelon::setting::win32 {

std::wstring DefaultOutputFolder() {
  char buffer[256] = {};
  const DWORD n = ::GetTempPathA(sizeof buffer, buffer);
  if (n == 0 || n >= sizeof buffer) return {};
  return mirelon::win32::Widen(std::string_view(buffer, n - 1));
}

}  // namespace mirelon::setting::win32
