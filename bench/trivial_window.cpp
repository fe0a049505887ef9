// trivial_window: the least a window program does before its first paint,
// the baseline of the start-up benchmark. One class, one small titled window
// shown as the program was asked to show it, the message loop; the system's
// default handling paints it.
//
//   trivial_window.exe    window class "MirelonBenchTrivial", title "trivial"
#include <windows.h>

namespace {

constexpr wchar_t kClass[] = L"MirelonBenchTrivial";
constexpr wchar_t kTitle[] = L"trivial";

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_DESTROY) {
    ::PostQuitMessage(0);
    return 0;
  }
  return ::DefWindowProcW(hwnd, message, w, l);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kClass;
  if (!::RegisterClassW(&wc)) return 1;
  // About the size of Mirelon's window.
  HWND hwnd = ::CreateWindowW(kClass, kTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                              200, 100, nullptr, nullptr, instance, nullptr);
  if (!hwnd) return 1;
  ::ShowWindow(hwnd, show);
  MSG msg;
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  return 0;
}
