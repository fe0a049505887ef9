// startup_probe: what droplist.exe pays before it lists anything, in two
// steps, so the benchmark can say where a whole-process time goes:
//
//   startup_probe.exe args     user32 loaded (droplist imports it for the
//                              clipboard), wide arguments from the C runtime
//   startup_probe.exe window   the same, plus the hidden message window that
//                              droplist makes as the clipboard's owner when
//                              it is asked to copy (--clip)
//
// The floor program on an empty folder is the step before: kernel32 alone.
#include <windows.h>

#include <string>

#include "win32/message_window.h"

int wmain(int argc, wchar_t** argv) {
  const bool window = argc > 1 && std::wstring(argv[1]) == L"window";
  if (window && !mirelon::win32::CreateMessageWindow()) return 1;
  return 0;
}
