// Mirelon.exe as the tests of long listings need it: the program itself,
// its resources and its whole run, but with every name a listing finds
// slowed by MIRELON_TEST_US_PER_NAME microseconds (none when unset), so that
// a listing of a small folder lasts as long as a test needs, and each
// folder's enumeration stuck inside its call for MIRELON_TEST_STALL_MS
// milliseconds first (none when unset), as on an offline share. Built with
// the tests only and never shipped; the shipped program reads no environment.
#include <windows.h>

#include <chrono>
#include <cwchar>
#include <memory>

#include "app/run.h"
#include "app/startup.h"
#include "app/system_parts.h"
#include "listing/win32/find_file_system_view.h"
#include "support/slow_file_system.h"

namespace {

long EnvironmentNumber(const wchar_t* name) {
  wchar_t value[32] = {};
  const DWORD n = ::GetEnvironmentVariableW(name, value, 32);
  return n > 0 && n < 32 ? std::wcstol(value, nullptr, 10) : 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace mirelon;
  app::RestrictDllSearch();
  app::SystemParts parts;
  return app::EndOfProgram(app::RunProgram([&] {
    const auto slow = std::make_shared<tests::SlowFileSystem>(
        std::make_shared<listing::win32::FindFileSystemView>(),
        std::chrono::microseconds(EnvironmentNumber(L"MIRELON_TEST_US_PER_NAME")),
        std::chrono::milliseconds(EnvironmentNumber(L"MIRELON_TEST_STALL_MS")));
    const ui::win32::MainFormPorts system = parts.Ports();
    return ui::win32::MainFormPorts{system.exeName,
                                    system.defaultFolder,
                                    system.profiles,
                                    system.existence,
                                    [slow](setting::ListingEncoding) { return slow; },
                                    system.collator,
                                    system.explorerOrder,
                                    system.delivery};
  }));
}
