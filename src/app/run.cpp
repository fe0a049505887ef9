#include "app/run.h"

#include <windows.h>

#include "app/handover.h"
#include "app/program_names.h"
#include "app/startup.h"
#include "form/win32/error_display.h"
#include "ui/narrow_names.h"
#include "win32/unique_handle.h"

namespace mirelon::app {

int RunProgram(const std::function<ui::win32::MainFormPorts()>& ports) {
  form::win32::SetProgramNames(kProgramNames);
  // Held from the start until the message loop has ended.
  const win32::HeldMutex instance(::CreateMutexA(nullptr, TRUE, ui::kInstanceMutexName));
  if (::GetLastError() != ERROR_SUCCESS) {
    // Another copy owns the name (or the name is refused): hand over to it,
    // unless it ends before it can take anything and leaves the mutex to us.
    if (HandOverToRunningCopy(instance.get()) == SecondStart::kDone) return -1;
  }

  try {
    const auto form = CreateMainForm(ports());
    ::ShowWindow(form->Handle(), StartShowCommand());
    form->HandPaths(CommandLinePaths(::GetCommandLineW()));  // listed once the loop runs
    RunMessageLoop();
  } catch (...) {
    form::win32::MessageBoxDisplay().SetOwner(nullptr);
    form::win32::ReportCurrentException();
  }
  return 0;
}

}  // namespace mirelon::app
