// A form shown modally: the program's other windows wait, the form owns the
// error boxes, and the Tab, arrow and access keys move the focus as in a
// dialog.
#include <exception>
#include <span>
#include <vector>

#include "form/win32/error_display.h"
#include "form/win32/form.h"
#include "form/win32/form_parts.h"
#include "form/win32/window.h"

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

int Form::ShowModal(int focusRow) {
  modalResult_ = 0;
  {
    const DisabledWindows others(Handle());
    const ErrorBoxOwner boxes(Handle());
    ::ShowWindow(Handle(), SW_SHOW);
    ::SetForegroundWindow(Handle());
    FocusControl(focusRow);
    MSG msg;
    while (modalResult_ == 0) {
      const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
      if (got == 0) {
        ::PostQuitMessage(static_cast<int>(msg.wParam));  // for the outer loop
        break;
      }
      if (got < 0) break;
      bool handled = false;
      try {
        handled = PreTranslate(msg);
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
  ::ShowWindow(Handle(), SW_HIDE);
  return modalResult_;
}

void Form::FocusControl(int row) {
  const HWND control = Control(row);
  ::SetFocus(control);
  if (table_[static_cast<std::size_t>(row)].kind == Kind::Edit) Edit(control).SelectAll();
}

bool Form::HandleNavigationKey(const MSG& msg) {
  if (msg.message != WM_KEYDOWN) return false;
  if (::GetKeyState(VK_MENU) < 0) return false;
  if (msg.wParam == VK_UP || msg.wParam == VK_DOWN || msg.wParam == VK_LEFT ||
      msg.wParam == VK_RIGHT)
    return MoveInRadioGroup(msg.wParam == VK_UP || msg.wParam == VK_LEFT);
  if (msg.wParam != VK_TAB) return false;
  const bool back = ::GetKeyState(VK_SHIFT) < 0;
  if (::GetKeyState(VK_CONTROL) < 0) {  // Ctrl+Tab: the next page
    SelectNextPage(back);
    return true;
  }
  const std::span<const int> order = TabOrder();
  if (order.empty()) return false;
  const HWND focus = ::GetFocus();
  const auto n = static_cast<int>(order.size());
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (Control(order[i]) == focus) at = i;
  for (int step = 1; step <= n; ++step) {
    const int i =
        at < 0 ? (back ? n - step : step - 1) : ((at + (back ? -step : step)) % n + n) % n;
    const HWND candidate = Control(order[i]);
    if (::IsWindowVisible(candidate) && ::IsWindowEnabled(candidate) && IsTabStop(order[i])) {
      FocusControl(order[i]);
      // Where the focus is, from now on, as a dialog shows it after a key.
      ::SendMessageW(Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
      return true;
    }
  }
  return true;
}

bool Form::IsTabStop(int row) const {
  // A group of radio buttons is one stop, at its chosen one (at each, while
  // none is chosen).
  const RowRange group = RadioGroupOf(table_, row);
  if (group.last - group.first == 1 || CheckBox(Control(row)).Checked()) return true;
  for (int other = group.first; other < group.last; ++other)
    if (CheckBox(Control(other)).Checked()) return false;
  return true;
}

bool Form::MoveInRadioGroup(bool back) {
  const int row = RowOf(::GetFocus());
  if (row < 0 || table_[static_cast<std::size_t>(row)].kind != Kind::RadioButton) return false;
  // To the next shown and enabled choice, round the group, and choose it.
  const RowRange group = RadioGroupOf(table_, row);
  const int n = group.last - group.first;
  for (int step = 1; step < n; ++step) {
    const int next = group.first + ((row - group.first + (back ? -step : step)) % n + n) % n;
    const HWND candidate = Control(next);
    if (::IsWindowVisible(candidate) && ::IsWindowEnabled(candidate)) {
      FocusControl(next);
      Button(candidate).Click();
      return true;
    }
  }
  return true;
}

bool Form::HandleAccessKey(const MSG& msg) {
  // Alt held (bit 29) and not Ctrl: Alt+Ctrl is AltGr on some layouts.
  if (msg.message != WM_SYSKEYDOWN || !(msg.lParam & (1 << 29)) || ::GetKeyState(VK_CONTROL) < 0)
    return false;
  for (std::size_t row = 0; row < table_.size(); ++row) {
    const ControlSpec& entry = table_[row];
    if (entry.kind != Kind::CheckBox && entry.kind != Kind::RadioButton &&
        entry.kind != Kind::Button)
      continue;
    const wchar_t key = AccessKeyOf(entry.text);
    if (key == 0 || static_cast<WPARAM>(key) != msg.wParam) continue;
    const HWND control = Control(static_cast<int>(row));
    if (!::IsWindowVisible(control) || !::IsWindowEnabled(control)) continue;
    if (entry.kind != Kind::Button) FocusControl(static_cast<int>(row));
    Button(control).Click();
    return true;
  }
  return false;
}

}  // namespace mirelon::form::win32
