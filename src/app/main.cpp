// Mirelon.exe: one copy at a time for the logged-on user. A second start
// hands over to the copy that runs and ends with -1 (or, when that copy
// ends before it has a window, runs in its place); otherwise the main
// window runs until it is closed. The paths on the command line are listed
// as one drop, by this copy or by the one that runs.
#include <windows.h>

#include "app/run.h"
#include "app/startup.h"
#include "app/system_parts.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace mirelon;
  app::RestrictDllSearch();
  app::SystemParts parts;  // made of nothing that can fail
  return app::EndOfProgram(app::RunProgram([&] { return parts.Ports(); }));
}
