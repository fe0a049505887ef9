#include "win32/process.h"

#include <windows.h>

#include <string>

#include "win32/unique_handle.h"

namespace mirelon::win32 {

bool StartDetached(std::wstring_view commandLine) {
  std::wstring line(commandLine);  // CreateProcessW may write into it
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                        nullptr, &si, &pi))
    return false;
  // Never used: the process is not waited for.
  KernelHandle process(pi.hProcess), thread(pi.hThread);
  return true;
}

std::wstring SystemFolder() {
  wchar_t buffer[MAX_PATH];
  const UINT n = ::GetSystemDirectoryW(buffer, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return {};
  std::wstring folder(buffer, n);
  if (!folder.empty() && folder.back() == L'\\') folder.pop_back();
  return folder;
}

}  // namespace mirelon::win32
