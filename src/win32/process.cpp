#include "win32/process.h"

#include <windows.h>

#include <string>

#include "win32/codepage.h"
#include "win32/unique_handle.h"

namespace mirelon::win32 {

bool StartDetached(std::wstring_view commandLine) {
  std::string line = Narrow(commandLine);  // CreateProcessA may write into it
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!::CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                        nullptr, &si, &pi))
    return false;
  // Never used: the process is not waited for.
  KernelHandle process(pi.hProcess), thread(pi.hThread);
  return true;
}

}  // namespace mirelon::win32
