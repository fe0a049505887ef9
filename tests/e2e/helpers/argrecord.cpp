// argrecord: stands in for the editor. Records the command line exactly as
// this process received it (GetCommandLineW, UTF-16LE, no terminator) into
// <MIRELON_ARGRECORD_DIR>\<own exe name>.cmdline, then exits. Naming the
// record after the exe lets several copies (the editor and a decoy) run from
// one environment and still tell apart who ran.
//
// The record is written under a temporary name and then renamed, so whoever
// polls for it never reads half a record.
#include <windows.h>

#include <string>

#include "win32/unique_handle.h"

namespace {

using mirelon::win32::FileHandle;

std::wstring EnvironmentValue(const wchar_t* name) {
  std::wstring value(32767, L'\0');
  const DWORD n = ::GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
  value.resize(n < value.size() ? n : 0);
  return value;
}

std::wstring OwnFileName() {
  std::wstring path(32767, L'\0');
  const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  path.resize(n);
  return path.substr(path.find_last_of(L"\\/") + 1);
}

}  // namespace

int main() {
  const std::wstring dir = EnvironmentValue(L"MIRELON_ARGRECORD_DIR");
  if (dir.empty()) return 2;
  const std::wstring record = dir + L"\\" + OwnFileName() + L".cmdline";
  const std::wstring part = record + L".part";

  const wchar_t* line = ::GetCommandLineW();
  const DWORD bytes = static_cast<DWORD>(::lstrlenW(line) * sizeof(wchar_t));
  {
    FileHandle file(::CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return 3;
    DWORD written = 0;
    if (!::WriteFile(file.get(), line, bytes, &written, nullptr) || written != bytes) return 4;
  }
  return ::MoveFileExW(part.c_str(), record.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 5;
}
