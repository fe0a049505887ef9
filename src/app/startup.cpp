#include "app/startup.h"

#include <windows.h>

#include "form/win32/error_display.h"
#include "listing/listing_worker.h"
#include "win32/system_functions.h"

namespace mirelon::app {

void RestrictDllSearch() noexcept {
  // The DLLs the program imports are all ones that Windows protects; this
  // is for those loaded later, by us or by the system on our behalf.
  if (const auto restrict = win32::Loader().SetDefaultDllDirectories)
    restrict(LOAD_LIBRARY_SEARCH_SYSTEM32);
  else
    ::SetDllDirectoryW(L"");  // older systems: at least not the current folder
}

std::unique_ptr<ui::win32::TMainForm> CreateMainForm(const ui::win32::MainFormPorts& ports) {
  auto form = std::make_unique<ui::win32::TMainForm>(ports);
  form::win32::ShowingErrors([&] { form->FormCreate(); });
  return form;
}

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

void RunMessageLoop() {
  MSG msg;
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

int EndOfProgram(int code) noexcept {
  // The usual end runs the program's static destructors while such a
  // listing still runs on what they take down, and may crash it there.
  if (listing::ThreadWorker::AnyRunning())
    ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(code));
  return code;
}

}  // namespace mirelon::app
