// wintool: looks at and pokes the windows of another program, for the GUI
// tests that drive it from outside.
//
//   wintool.exe rect CLASS TITLE          the window's rect and client size:
//                                         "window=L,T,W,H client=W,H"
//   wintool.exe send CLASS TITLE MSG W L  SendMessage, prints "result=N"
//   wintool.exe texts CLASS TITLE         the window's text, then every child's
//   wintool.exe children CLASS TITLE      every child as "L,T,W,H TEXT": its
//                                         rectangle in the window's client area
//   wintool.exe foreground - -            the title of the foreground window
//   wintool.exe state CLASS TITLE         "iconic=0|1 zoomed=0|1 visible=0|1"
//   wintool.exe focus CLASS TITLE         the text of the window that has the
//                                         keyboard focus in that window's thread
//   wintool.exe tips - -                  the text of every tooltip shown now
//   wintool.exe start SHOW PROGRAM        starts PROGRAM with the show command
//                                         SHOW in its start-up information, as
//                                         a shortcut does, and does not wait
//   wintool.exe version FILE              FILE's version record as Explorer
//                                         reads it: "fixed=A.B.C.D", then
//                                         "NAME=VALUE" for the texts of its
//                                         first language block
//   wintool.exe watch CLASS TITLE FILE S  every 100 ms, WM_NULL with a 200 ms
//                                         timeout and IsHungAppWindow, until
//                                         FILE exists (then 0.3 s more), the
//                                         window is gone or S seconds passed:
//                                         "sent=N answered=N hung=N slowest=MS"
//   wintool.exe close CLASS TITLE         WM_CLOSE sent, then the window's
//                                         process waited for (10 s at most):
//                                         "closed=MS gone=MS" from the send,
//                                         gone=-1 when it was still there
//   wintool.exe usage CLASS TITLE         what the window's process holds:
//                                         "handles=N gdi=N user=N private=N
//                                         threads=N" (private bytes)
//
// CLASS may be "-" for any class. Prints UTF-8. Exit codes: 0 done, 1 no
// such window, 2 usage.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "support/process_usage.h"
#include "support/text.h"
#include "win32/unique_handle.h"

namespace {

void Print(const std::wstring& line) { mirelon::tests::PrintUtf8Line(line); }

std::wstring TextOf(HWND hwnd) {
  wchar_t text[1024];
  const int n = ::GetWindowTextW(hwnd, text, 1024);
  return std::wstring(text, static_cast<std::size_t>(n > 0 ? n : 0));
}

BOOL CALLBACK PrintChild(HWND child, LPARAM) {
  Print(TextOf(child));
  return TRUE;
}

BOOL CALLBACK PrintChildRect(HWND child, LPARAM parent) {
  RECT r;
  ::GetWindowRect(child, &r);
  ::MapWindowPoints(nullptr, reinterpret_cast<HWND>(parent), reinterpret_cast<POINT*>(&r), 2);
  Print(std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + L"," +
        std::to_wstring(r.right - r.left) + L"," + std::to_wstring(r.bottom - r.top) + L" " +
        TextOf(child));
  return TRUE;
}

int PrintVersion(const wchar_t* file) {
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(file, &ignored);
  if (size == 0) return 1;
  std::vector<char> data(size);
  if (!::GetFileVersionInfoW(file, 0, size, data.data())) return 1;
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (!::VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) return 1;
  Print(L"fixed=" + std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." +
        std::to_wstring(LOWORD(fixed->dwFileVersionMS)) + L"." +
        std::to_wstring(HIWORD(fixed->dwFileVersionLS)) + L"." +
        std::to_wstring(LOWORD(fixed->dwFileVersionLS)));
  struct Translation {
    WORD language, codePage;
  }* translation = nullptr;
  if (!::VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void**>(&translation), &length) ||
      length < sizeof *translation)
    return 1;
  wchar_t block[32];
  std::swprintf(block, 32, L"\\StringFileInfo\\%04X%04X\\", translation->language,
                translation->codePage);
  for (const wchar_t* name : {L"FileVersion", L"ProductVersion", L"ProductName", L"LegalCopyright",
                              L"OriginalFilename"}) {
    wchar_t* value = nullptr;
    if (::VerQueryValueW(data.data(), (block + std::wstring(name)).c_str(),
                         reinterpret_cast<void**>(&value), &length))
      Print(std::wstring(name) + L"=" + value);
  }
  return 0;
}

// The text a shown tooltip shows: its current tool's, asked of the
// tooltip with a tool record in its own process (the tooltip's window text
// is empty under Wine).
std::wstring TipText(HWND tip) {
  DWORD pid = 0;
  ::GetWindowThreadProcessId(tip, &pid);
  const mirelon::win32::KernelHandle process(
      ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid));
  if (!process) return L"<no access>";
  constexpr std::size_t kChars = 256;
  struct Remote {
    TTTOOLINFOW tool;
    wchar_t text[kChars];
  };
  struct RemoteBlock {  // freed whatever way this ends
    HANDLE process;
    void* at;
    ~RemoteBlock() {
      if (at) ::VirtualFreeEx(process, at, 0, MEM_RELEASE);
    }
  } block{process.get(),
          ::VirtualAllocEx(process.get(), nullptr, sizeof(Remote), MEM_COMMIT, PAGE_READWRITE)};
  auto* remote = static_cast<Remote*>(block.at);
  if (!remote) return L"<no memory>";
  Remote local{};
  local.tool.cbSize = sizeof local.tool;
  std::wstring text = L"<no tool>";
  if (::WriteProcessMemory(process.get(), remote, &local, sizeof local, nullptr) &&
      ::SendMessageW(tip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&remote->tool)) &&
      ::ReadProcessMemory(process.get(), remote, &local, sizeof local, nullptr)) {
    local.tool.lpszText = remote->text;
    if (::WriteProcessMemory(process.get(), remote, &local, sizeof local, nullptr)) {
      ::SendMessageW(tip, TTM_GETTEXTW, kChars, reinterpret_cast<LPARAM>(&remote->tool));
      if (::ReadProcessMemory(process.get(), remote, &local, sizeof local, nullptr)) {
        local.text[kChars - 1] = L'\0';
        text = local.text;
      }
    }
  }
  return text;
}

BOOL CALLBACK PrintShownTip(HWND window, LPARAM) {
  wchar_t cls[64];
  if (::IsWindowVisible(window) && ::GetClassNameW(window, cls, 64) &&
      std::wcscmp(cls, TOOLTIPS_CLASSW) == 0)
    Print(TipText(window));
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 3 && std::wcscmp(argv[1], L"version") == 0) return PrintVersion(argv[2]);
  if (argc < 4) return 2;
  const std::wstring command = argv[1];
  if (command == L"start") {
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = static_cast<WORD>(std::wcstoul(argv[2], nullptr, 0));
    std::wstring line = L"\"" + std::wstring(argv[3]) + L"\"";
    PROCESS_INFORMATION pi{};
    if (!::CreateProcessW(argv[3], line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                          &pi))
      return 1;
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    return 0;
  }
  if (command == L"tips") {
    ::EnumWindows(&PrintShownTip, 0);
    return 0;
  }
  if (command == L"foreground") {
    Print(TextOf(::GetForegroundWindow()));
    return 0;
  }
  const wchar_t* cls = std::wcscmp(argv[2], L"-") == 0 ? nullptr : argv[2];
  HWND hwnd = ::FindWindowW(cls, argv[3]);
  if (!hwnd) return 1;
  if (command == L"rect") {
    RECT w, c;
    ::GetWindowRect(hwnd, &w);
    ::GetClientRect(hwnd, &c);
    Print(L"window=" + std::to_wstring(w.left) + L"," + std::to_wstring(w.top) + L"," +
          std::to_wstring(w.right - w.left) + L"," + std::to_wstring(w.bottom - w.top) +
          L" client=" + std::to_wstring(c.right) + L"," + std::to_wstring(c.bottom));
    return 0;
  }
  if (command == L"send" && argc == 7) {
    const LRESULT r = ::SendMessageW(hwnd, static_cast<UINT>(std::wcstoul(argv[4], nullptr, 0)),
                                     static_cast<WPARAM>(std::wcstoul(argv[5], nullptr, 0)),
                                     static_cast<LPARAM>(std::wcstol(argv[6], nullptr, 0)));
    Print(L"result=" + std::to_wstring(r));
    return 0;
  }
  if (command == L"close") {
    DWORD id = 0;
    ::GetWindowThreadProcessId(hwnd, &id);
    const mirelon::win32::KernelHandle process(::OpenProcess(SYNCHRONIZE, FALSE, id));
    const ULONGLONG sent = ::GetTickCount64();
    ::SendMessageW(hwnd, WM_CLOSE, 0, 0);
    const ULONGLONG closed = ::GetTickCount64() - sent;
    const bool gone = process && ::WaitForSingleObject(process.get(), 10000) == WAIT_OBJECT_0;
    Print(L"closed=" + std::to_wstring(closed) + L" gone=" +
          (gone ? std::to_wstring(::GetTickCount64() - sent) : std::wstring(L"-1")));
    return 0;
  }
  if (command == L"state") {
    Print(L"iconic=" + std::to_wstring(::IsIconic(hwnd) ? 1 : 0) + L" zoomed=" +
          std::to_wstring(::IsZoomed(hwnd) ? 1 : 0) + L" visible=" +
          std::to_wstring(::IsWindowVisible(hwnd) ? 1 : 0));
    return 0;
  }
  if (command == L"watch" && argc == 6) {
    const std::wstring file = argv[4];
    const ULONGLONG end = ::GetTickCount64() + 1000ull * std::wcstoul(argv[5], nullptr, 10);
    ULONGLONG stopAt = 0;
    int sent = 0, answered = 0, hung = 0;
    ULONGLONG slowest = 0;
    while (::IsWindow(hwnd) && ::GetTickCount64() < end) {
      if (!stopAt && ::GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES)
        stopAt = ::GetTickCount64() + 300;
      if (stopAt && ::GetTickCount64() >= stopAt) break;
      const ULONGLONG before = ::GetTickCount64();
      DWORD_PTR result = 0;
      ++sent;
      if (::SendMessageTimeoutW(hwnd, WM_NULL, 0, 0, SMTO_NORMAL, 200, &result)) ++answered;
      slowest = std::max(slowest, ::GetTickCount64() - before);
      if (::IsHungAppWindow(hwnd)) ++hung;
      ::Sleep(100);
    }
    Print(L"sent=" + std::to_wstring(sent) + L" answered=" + std::to_wstring(answered) + L" hung=" +
          std::to_wstring(hung) + L" slowest=" + std::to_wstring(slowest));
    return 0;
  }
  if (command == L"usage") {
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hwnd, &pid);
    const mirelon::win32::KernelHandle process(
        ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid));
    if (!process) return 1;
    Print(mirelon::tests::Described(mirelon::tests::UsageOf(process.get(), pid)));
    return 0;
  }
  if (command == L"focus") {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(hwnd, nullptr), &info)) return 1;
    Print(TextOf(info.hwndFocus));
    return 0;
  }
  if (command == L"texts") {
    Print(TextOf(hwnd));
    ::EnumChildWindows(hwnd, &PrintChild, 0);
    return 0;
  }
  if (command == L"children") {
    ::EnumChildWindows(hwnd, &PrintChildRect, reinterpret_cast<LPARAM>(hwnd));
    return 0;
  }
  return 2;
}
