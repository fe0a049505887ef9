// Mirelon.exe: one copy at a time for the logged-on user. A second start
// hands over to the copy that runs and ends with -1 (or, when that copy
// ends before it has a window, runs in its place); otherwise the main
// window runs until it is closed. The paths on the command line are listed
// as one drop, by this copy or by the one that runs.
#include <windows.h>

#include "app/handover.h"
#include "app/startup.h"
#include "app/system_parts.h"
#include "form/win32/error_display.h"
#include "ui/narrow_names.h"
#include "win32/unique_handle.h"

namespace {

using namespace mirelon;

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
    // Another copy owns the name (or the name is refused): hand over to it,
    // unless it ends before it can take anything and leaves the mutex to us.
    if (app::HandOverToRunningCopy(instance.handle.get()) == app::SecondStart::kDone) {
      instance.handle.reset();
      return -1;
    }
  }

  try {
    app::SystemParts parts;
    const auto form = app::CreateMainForm(parts.Ports());
    ::ShowWindow(form->Handle(), app::StartShowCommand());
    form->HandPaths(app::CommandLinePaths(::GetCommandLineW()));  // listed once the loop runs
    app::RunMessageLoop();
  } catch (...) {
    form::win32::MessageBoxDisplay().SetOwner(nullptr);
    form::win32::ReportCurrentException();
  }
  return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  app::RestrictDllSearch();
  return Run();
}
