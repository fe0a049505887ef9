#pragma once
// Runs droplist.exe as its own process, the way a user's drop reaches the
// program, and collects what it printed.
#include <windows.h>

#include <string>
#include <vector>

namespace mirelon::testing {

struct DroplistRun {
  DWORD exitCode = 0;
  std::string bytes;  // stdout and stderr together, as printed (CP932)
  std::wstring Output() const;
  // The printed lines, CR LF removed.
  std::vector<std::wstring> Lines() const;
};

// Starts droplist.exe with args (each quoted for CommandLineToArgvW), with
// this process's environment, and waits for it to end.
DroplistRun RunDroplist(const std::vector<std::wstring>& args);

}  // namespace mirelon::testing
