#pragma once
// Runs droplist.exe as its own process, the way a user's drop reaches the
// program, and collects what it printed.
#include <windows.h>

#include <string>
#include <vector>

namespace mirelon::tests {

struct DroplistRun {
  DWORD exitCode = 0;
  std::string bytes;  // stdout and stderr together, as printed (CP932)
  std::wstring Output() const;
  // The printed lines, CR LF removed, but for the editor starts.
  std::vector<std::wstring> Lines() const;
  // The command line of every editor start droplist announced, in order.
  std::vector<std::wstring> EditorStarts() const;
};

// Starts droplist.exe (the build's, or a copy of it at exe) with args (each
// quoted for CommandLineToArgvW), with this process's environment, in
// currentFolder or this process's own, and waits for it to end.
DroplistRun RunDroplist(const std::vector<std::wstring>& args, const std::wstring& exe = {},
                        const std::wstring& currentFolder = {});

}  // namespace mirelon::tests
