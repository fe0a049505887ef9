// first_paint: starts a window program, times it to the first paint of its
// main window, then closes it.
//
//   first_paint.exe [--timeout MS] CLASS TITLE PROGRAM [ARGS...]
//
// The clock starts just before CreateProcessW. Every millisecond or so we
// look for a top-level window of that process with that class and title.
// The window server marks a window visible and its whole area (and that of
// its visible children) as needing paint in one step, and only the program's
// own painting empties those update regions again; so the first poll that
// sees the window visible with no update region left on it or on any visible
// child is its first complete paint. Then WM_CLOSE is posted and we wait for
// the process to end; it is killed after the timeout (default 30 s), as it is
// when no painted window appears within that time. One line goes to stdout:
//   first_paint: exit=<code> window_ms=<t> shown_ms=<t> paint_ms=<t>
//                close_ms=<t> polls=<n> children=<n> size=<w>x<h>
// window_ms: the window exists; shown_ms: it is visible; paint_ms: painted;
// close_ms: from WM_CLOSE to the end of the process. Exit status 1 when the
// program ended before its window was painted, never painted it, or had to
// be killed.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "support/command_line.h"
#include "win32/unique_handle.h"

namespace {

using mirelon::win32::KernelHandle;

class Clock {
 public:
  Clock() {
    ::QueryPerformanceFrequency(&frequency_);
    ::QueryPerformanceCounter(&start_);
  }
  double Ms() const {
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart - start_.QuadPart) * 1000.0 /
           static_cast<double>(frequency_.QuadPart);
  }

 private:
  LARGE_INTEGER frequency_{}, start_{};
};

HWND FindProgramWindow(const wchar_t* cls, const wchar_t* title, DWORD pid) {
  for (HWND w = nullptr; (w = ::FindWindowExW(nullptr, w, cls, title)) != nullptr;) {
    DWORD owner = 0;
    ::GetWindowThreadProcessId(w, &owner);
    if (owner == pid) return w;
  }
  return nullptr;
}

struct ChildCount {
  int visible = 0;
  int unpainted = 0;
};

BOOL CALLBACK CountChild(HWND child, LPARAM data) {
  auto* count = reinterpret_cast<ChildCount*>(data);
  if (::IsWindowVisible(child)) {
    ++count->visible;
    if (::GetUpdateRect(child, nullptr, FALSE)) ++count->unpainted;
  }
  return TRUE;
}

// Visible, and nothing left to paint on the window or any visible child.
// (GetUpdateRect without erasing only reads the update region.)
bool Painted(HWND hwnd, int& children) {
  if (!::IsWindowVisible(hwnd) || ::GetUpdateRect(hwnd, nullptr, FALSE)) return false;
  ChildCount count;
  ::EnumChildWindows(hwnd, CountChild, reinterpret_cast<LPARAM>(&count));
  children = count.visible;
  return count.unpainted == 0;
}

int Run(int argc, wchar_t** argv) {
  int first = 1;
  DWORD timeoutMs = 30000;
  if (argc > 2 && std::wstring(argv[1]) == L"--timeout") {
    timeoutMs = static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10));
    first = 3;
  }
  if (argc < first + 3 || timeoutMs == 0) {
    std::fputs("usage: first_paint.exe [--timeout MS] CLASS TITLE PROGRAM [ARGS...]\n", stderr);
    return 2;
  }
  const wchar_t* cls = argv[first];
  const wchar_t* title = argv[first + 1];
  std::wstring line;
  for (int i = first + 2; i < argc; ++i) {
    if (i > first + 2) line += L' ';
    line += mirelon::tests::QuoteArgument(argv[i]);
  }

  // The desktop comes up (Wine starts its desktop process for the first
  // process that asks) before the clock starts, and stays up while we run:
  // the program under test finds it there, as it would on Windows.
  ::GetDesktopWindow();

  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  const Clock clock;
  if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                        &pi)) {
    std::fprintf(stderr, "first_paint: cannot start the program (error %lu)\n", ::GetLastError());
    return 2;
  }
  KernelHandle process(pi.hProcess), thread(pi.hThread);

  double windowMs = -1, shownMs = -1, paintMs = -1;
  HWND hwnd = nullptr;
  int polls = 0, children = 0;
  while (paintMs < 0) {
    if (::WaitForSingleObject(process.get(), 1) != WAIT_TIMEOUT) {
      DWORD code = 0;
      ::GetExitCodeProcess(process.get(), &code);
      std::fprintf(stderr,
                   "first_paint: the program ended (exit %ld) before its window was painted\n",
                   static_cast<long>(code));
      return 1;
    }
    ++polls;
    if (!hwnd) hwnd = FindProgramWindow(cls, title, pi.dwProcessId);
    const double now = clock.Ms();
    if (hwnd) {
      if (windowMs < 0) windowMs = now;
      if (shownMs < 0 && ::IsWindowVisible(hwnd)) shownMs = now;
      if (Painted(hwnd, children)) paintMs = now;
    }
    if (paintMs < 0 && now > timeoutMs) {
      ::TerminateProcess(process.get(), 1);
      std::fprintf(stderr, "first_paint: no painted window within %lu ms; the program was killed\n",
                   timeoutMs);
      return 1;
    }
  }

  RECT rect{};
  ::GetWindowRect(hwnd, &rect);
  const double closeStart = clock.Ms();
  ::PostMessageW(hwnd, WM_CLOSE, 0, 0);
  const bool ended = ::WaitForSingleObject(process.get(), timeoutMs) == WAIT_OBJECT_0;
  const double closeMs = clock.Ms() - closeStart;
  if (!ended) ::TerminateProcess(process.get(), 1);
  ::WaitForSingleObject(process.get(), INFINITE);
  DWORD code = 0;
  ::GetExitCodeProcess(process.get(), &code);

  std::printf(
      "first_paint: exit=%ld window_ms=%.1f shown_ms=%.1f paint_ms=%.1f close_ms=%.1f "
      "polls=%d children=%d size=%ldx%ld\n",
      static_cast<long>(code), windowMs, shownMs, paintMs, closeMs, polls, children,
      rect.right - rect.left, rect.bottom - rect.top);
  std::fflush(stdout);
  if (!ended) {
    std::fprintf(stderr, "first_paint: the program did not end within %lu ms of WM_CLOSE; killed\n",
                 timeoutMs);
    return 1;
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) { return Run(argc, argv); }
