// Stands in for a DLL that someone has put beside a program under a system
// DLL's name (msimg32.dll), as a downloads folder may hold one. Being loaded
// at all is the fault the tests look for, so loading it leaves a mark: a
// line with the loading program's path is added to <this DLL's path>.loaded
// (the path as the loader spelled the name, such as MSIMG32.DLL). Its
// exports (the .def file maps the system DLL's names to Planted) end the
// process: a planted DLL's code has run.
#include <windows.h>

#include <string>

#include "win32/unique_handle.h"

namespace {

std::wstring ModulePath(HMODULE module) {
  std::wstring path(32767, L'\0');
  const DWORD n = ::GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
  path.resize(n < path.size() ? n : 0);
  return path;
}

void Mark(HMODULE self) {
  const std::wstring marker = ModulePath(self) + L".loaded";
  const std::wstring line = ModulePath(nullptr) + L"\n";
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), utf8.data(), size,
                        nullptr, nullptr);
  const mirelon::win32::FileHandle file(::CreateFileW(marker.c_str(), FILE_APPEND_DATA,
                                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return;
  DWORD written = 0;
  ::WriteFile(file.get(), utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
}

}  // namespace

extern "C" void Planted() { ::ExitProcess(97); }

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    try {
      Mark(self);
    } catch (...) {  // nothing may unwind into the loader
    }
  }
  return TRUE;
}
