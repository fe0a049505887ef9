// Mirelon.exe: one copy at a time for the logged-on user. A second start
// hands over to the copy that runs and ends with -1; otherwise the main
// window runs until it is closed. The command line is not read.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "form/win32/error_display.h"
#include "ui/narrow_names.h"
#include "ui/win32/main_unit.h"
#include "win32/unique_handle.h"

namespace {

using namespace mirelon;

// The show state the program was started with; the program acts on two.
int StartShowCommand() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  ::GetStartupInfoW(&startup);
  if (!(startup.dwFlags & STARTF_USESHOWWINDOW)) return SW_SHOWNORMAL;
  switch (startup.wShowWindow) {
    case SW_SHOWMAXIMIZED:
    case SW_SHOWMINNOACTIVE:
      return startup.wShowWindow;
    default:
      return SW_SHOWNORMAL;
  }
}

struct OleScope {  // the folder browser and the shell launch want it
  const bool ok = SUCCEEDED(::OleInitialize(nullptr));
  ~OleScope() {
    if (ok) ::OleUninitialize();
  }
};

// Held from the start until the message loop has ended.
struct OwnedMutex {
  win32::KernelHandle handle;
  ~OwnedMutex() {
    if (handle) ::ReleaseMutex(handle.get());
  }
};

int Run() {
  OwnedMutex instance{win32::KernelHandle(::CreateMutexA(nullptr, TRUE, ui::kInstanceMutexName))};
  if (::GetLastError() != ERROR_SUCCESS) {
    // Another copy owns the name (or the name is refused): hand over to it.
    instance.handle.reset();
    if (HWND running = ::FindWindowA(ui::kMainWindowClass, ui::kMainWindowTitle))
      ::SetForegroundWindow(running);
    return -1;
  }

  try {
    OleScope ole;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    ::InitCommonControlsEx(&controls);

    ui::TMainForm form;
    try {
      form.FormCreate();
    } catch (...) {
      // The rest of FormCreate is skipped; the program runs on.
      form::ReportCurrentException();
    }
    ::ShowWindow(form.Handle(), StartShowCommand());

    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
  } catch (...) {
    form::MessageBoxDisplay().SetOwner(nullptr);
    form::ReportCurrentException();
  }
  return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // Before anything else: system DLLs from the system folder only, so that a
  // DLL planted beside a program in a downloads folder is never loaded.
  ::SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  return Run();
}
