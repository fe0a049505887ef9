// startup_probe: what droplist.exe pays before it lists anything, in two
// steps, so the benchmark can say where a whole-process time goes:
//
//   startup_probe.exe args     shell32 and user32 loaded (droplist imports
//                              both), arguments read with CommandLineToArgvW
//   startup_probe.exe window   the same, plus the hidden message window that
//                              droplist makes as the clipboard's owner
//
// The floor program on an empty folder is the step before: kernel32 alone.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "win32/message_window.h"

int main() {
  int argc = 0;
  wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
  if (!argv) return 2;
  const bool window = argc > 1 && std::wstring(argv[1]) == L"window";
  ::LocalFree(argv);
  if (window && !mirelon::win32::CreateMessageWindow()) return 1;
  return 0;
}
