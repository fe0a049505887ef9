// Mirelon.exe as the tests of long listings need it: the program itself,
// its resources and its whole run, but with every name a listing finds
// slowed by MIRELON_TEST_US_PER_NAME microseconds (none when unset), so that
// a listing of a small folder lasts as long as a test needs. Built with the
// tests only and never shipped; the shipped program reads no environment.
#include <windows.h>

#include <chrono>
#include <cwchar>

#include "app/run.h"
#include "app/startup.h"
#include "app/system_parts.h"
#include "listing/win32/find_file_system_view.h"
#include "support/slow_file_system.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace mirelon;
  app::RestrictDllSearch();
  wchar_t value[32] = {};
  const DWORD n = ::GetEnvironmentVariableW(L"MIRELON_TEST_US_PER_NAME", value, 32);
  const long us = n > 0 && n < 32 ? std::wcstol(value, nullptr, 10) : 0;
  app::SystemParts parts;
  listing::win32::FindFileSystemView real;
  testing::SlowFileSystem slow(real, std::chrono::microseconds(us));
  return app::RunProgram([&] {
    const ui::win32::MainFormPorts system = parts.Ports();
    return ui::win32::MainFormPorts{
        system.exeName, system.defaultFolder, system.profiles,      system.existence, slow,
        slow,           system.collator,      system.explorerOrder, system.delivery};
  });
}
