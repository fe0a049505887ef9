// cliphold: holds the clipboard open so that another process cannot open it.
//
//   cliphold.exe READY_EVENT RELEASE_EVENT TIMEOUT_MS
//
// Opens the clipboard for a hidden window of its own, sets the named event
// READY_EVENT, and keeps the clipboard open until RELEASE_EVENT is set or
// TIMEOUT_MS pass (so a crashed test cannot leave it holding forever). Both
// events are created by the caller. Exit codes: 0 released, 1 timed out,
// 2 usage, 3 the clipboard could not be opened, 4 an event is missing.
#include <windows.h>
#include <shellapi.h>

#include <cwchar>

#include "win32/message_window.h"
#include "win32/unique_handle.h"

namespace {

using namespace mirelon::win32;

using Arguments = UniqueAny<wchar_t**, ::LocalFree>;  // CommandLineToArgvW's array

}  // namespace

int main() {
  int argc = 0;
  Arguments argv(::CommandLineToArgvW(::GetCommandLineW(), &argc));
  if (!argv || argc != 4) return 2;
  const DWORD timeout = static_cast<DWORD>(std::wcstoul(argv.get()[3], nullptr, 10));

  KernelHandle ready(::OpenEventW(EVENT_MODIFY_STATE, FALSE, argv.get()[1]));
  KernelHandle release(::OpenEventW(SYNCHRONIZE, FALSE, argv.get()[2]));
  if (!ready || !release) return 4;

  OwnedWindow window = CreateMessageWindow();
  if (!window || !::OpenClipboard(window.get())) return 3;
  OpenedClipboard open(true);

  ::SetEvent(ready.get());
  return ::WaitForSingleObject(release.get(), timeout) == WAIT_OBJECT_0 ? 0 : 1;
}
