// The modal loop: the other windows disabled, the error boxes owned, the
// messages offered first; put back however the loop ends.
#include "form/win32/modal_loop.h"

#include <exception>
#include <vector>

#include "form/win32/error_display.h"

namespace mirelon::form::win32 {

namespace {

// The other windows of this thread that take input now; disabled for as
// long as this lives, whatever way the modal loop ends.
class DisabledWindows {
 public:
  explicit DisabledWindows(HWND except) {
    Collector collector{windows_, nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), &Collect, reinterpret_cast<LPARAM>(&collector));
    if (collector.failure) std::rethrow_exception(collector.failure);
    std::erase(windows_, except);
    for (HWND w : windows_) ::EnableWindow(w, FALSE);
  }
  ~DisabledWindows() {
    for (HWND w : windows_)
      if (::IsWindow(w)) ::EnableWindow(w, TRUE);
  }
  DisabledWindows(const DisabledWindows&) = delete;
  DisabledWindows& operator=(const DisabledWindows&) = delete;

 private:
  struct Collector {
    std::vector<HWND>& windows;
    std::exception_ptr failure;
  };
  // Called by user32: nothing may leave it, so a failure stops the
  // enumeration and is raised again once the system has returned.
  static BOOL CALLBACK Collect(HWND hwnd, LPARAM data) noexcept {
    auto& collector = *reinterpret_cast<Collector*>(data);
    try {
      if (::IsWindowVisible(hwnd) && ::IsWindowEnabled(hwnd)) collector.windows.push_back(hwnd);
      return TRUE;
    } catch (...) {
      collector.failure = std::current_exception();
      return FALSE;
    }
  }

  std::vector<HWND> windows_;
};

// While a modal form runs, its error boxes are its own: the owner it
// disabled can take no input, and a box owned by it could fall behind the form.
class ErrorBoxOwner {
 public:
  explicit ErrorBoxOwner(HWND owner) : previous_(MessageBoxDisplay().Owner()) {
    MessageBoxDisplay().SetOwner(owner);
  }
  ~ErrorBoxOwner() { MessageBoxDisplay().SetOwner(previous_); }
  ErrorBoxOwner(const ErrorBoxOwner&) = delete;
  ErrorBoxOwner& operator=(const ErrorBoxOwner&) = delete;

 private:
  HWND previous_;
};

}  // namespace

int ModalLoop::Run(HWND window, ModalClient& client) {
  result_ = 0;
  {
    const DisabledWindows others(window);
    const ErrorBoxOwner boxes(window);
    ::ShowWindow(window, SW_SHOW);
    ::SetForegroundWindow(window);
    client.Shown();
    MSG msg;
    while (result_ == 0) {
      const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
      if (got == 0) {
        ::PostQuitMessage(static_cast<int>(msg.wParam));  // for the outer loop
        break;
      }
      if (got < 0) break;
      bool handled = false;
      try {
        handled = client.Offer(msg);
      } catch (...) {
        ReportCurrentException();
        handled = true;
      }
      if (handled) continue;
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    // The others are enabled again before the form hides, so activation
    // returns to the owner.
  }
  ::ShowWindow(window, SW_HIDE);
  return result_;
}

}  // namespace mirelon::form::win32
