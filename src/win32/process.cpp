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

namespace {

std::wstring WithoutTrailingDelimiter(const wchar_t* buffer, UINT n) {
  if (n == 0 || n >= MAX_PATH) return {};
  std::wstring folder(buffer, n);
  if (folder.back() == L'\\') folder.pop_back();
  return folder;
}

}  // namespace

std::wstring SystemFolder() {
  wchar_t buffer[MAX_PATH];
  return WithoutTrailingDelimiter(buffer, ::GetSystemDirectoryW(buffer, MAX_PATH));
}

std::wstring WindowsFolder() {
  wchar_t buffer[MAX_PATH];
  return WithoutTrailingDelimiter(buffer, ::GetSystemWindowsDirectoryW(buffer, MAX_PATH));
}

std::wstring EnvironmentVariable(const wchar_t* name) {
  std::wstring value(256, L'\0');
  for (;;) {
    const DWORD n = ::GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    if (n < value.size()) {
      value.resize(n);  // 0 too when it is not set
      return value;
    }
    value.resize(n);  // the size it needs, its zero included
  }
}

}  // namespace mirelon::win32
