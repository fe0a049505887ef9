// firstcopy: plays the first copy of Mirelon as a second start meets it, for
// the tests of the handover: it holds the program's mutex, makes a main
// window of the program's class and title late or never, may be busy for a
// while, and then takes or refuses each handover.
//
//   firstcopy.exe RECORD LATE BUSY ANSWER LIFE
//     RECORD  file made (empty) once the mutex is held; each list handed
//             over is added to it in UTF-8: "list", then its paths, a line
//             each
//     LATE    milliseconds before the window is made; -1: never
//     BUSY    milliseconds the window then does not read its messages
//     ANSWER  take | refuse (what WM_COPYDATA answers)
//     LIFE    milliseconds after which it ends, letting the mutex go
//             without releasing it, as a copy that ends does; a WM_CLOSE
//             ends it sooner
//
// Exit codes: 0 done, 1 the mutex was held already, 2 usage, 3 no window.
#include <windows.h>

#include <cwchar>
#include <string>

#include "ui/main_form/layout.h"
#include "ui/narrow_names.h"
#include "ui/path_handover.h"
#include "win32/unique_handle.h"

namespace {

using namespace mirelon;

constexpr UINT_PTR kLifeTimer = 1;
std::wstring record;
bool refuse = false;
ui::HandoverJoiner joiner;

void Append(const std::wstring& text) {
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), n,
                        nullptr, nullptr);
  win32::FileHandle file(::CreateFileW(record.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                       OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  if (file) ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(n), &written, nullptr);
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_COPYDATA: {
      if (refuse) return FALSE;
      const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(l);
      auto taken = joiner.Take(data->dwData, data->lpData, data->cbData);
      if (!taken.paths.empty()) {
        std::wstring text = L"list\n";
        for (const auto& path : taken.paths) text += path + L"\n";
        Append(text);
      }
      return taken.kept;
    }
    case WM_TIMER:
    case WM_CLOSE:
      ::DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY:
      ::PostQuitMessage(0);
      return 0;
    default:
      return ::DefWindowProcW(hwnd, message, w, l);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 6) return 2;
  record = argv[1];
  const long late = std::wcstol(argv[2], nullptr, 10);
  const DWORD busy = std::wcstoul(argv[3], nullptr, 10);
  refuse = std::wcscmp(argv[4], L"refuse") == 0;
  const DWORD life = std::wcstoul(argv[5], nullptr, 10);
  const ULONGLONG start = ::GetTickCount64();

  // Never released: the process's end lets it go.
  const win32::KernelHandle mutex(::CreateMutexA(nullptr, TRUE, ui::kInstanceMutexName));
  if (!mutex || ::GetLastError() != ERROR_SUCCESS) return 1;
  Append(L"");

  if (late < 0) {
    ::Sleep(life);
    return 0;
  }
  ::Sleep(static_cast<DWORD>(late));
  WNDCLASSW wc{};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = ui::main_form::kClassName;
  if (!::RegisterClassW(&wc)) return 3;
  HWND hwnd =
      ::CreateWindowExW(0, ui::main_form::kClassName, ui::main_form::kCaption, WS_OVERLAPPEDWINDOW,
                        0, 0, 200, 100, nullptr, nullptr, wc.hInstance, nullptr);
  if (!hwnd) return 3;
  ::Sleep(busy);
  const ULONGLONG spent = ::GetTickCount64() - start;
  ::SetTimer(hwnd, kLifeTimer, spent < life ? static_cast<UINT>(life - spent) : 1, nullptr);
  MSG msg;
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0) ::DispatchMessageW(&msg);
  return 0;
}
