/*
 * Turns keyboard messages into focus moves and clicks on a form's components. NavigationKey and
 * AccessKey return false for a message they leave alone. Both hand the key rules a WindowStates,
 * so the target row is picked from what is visible, enabled and checked at that moment, and a
 * negative row means there is no target.
 */
#include "form/win32/key_navigation.h"

#include "form/key_rules.h"
#include "form/win32/window.h"

namespace mirelon::form::win32 {

namespace {

// The components as their windows are now.
class WindowStates final : public ComponentStates {
 public:
  explicit WindowStates(const Components& components) : components_(components) {}
  bool Available(int row) const override {
    const HWND control = components_.Control(row);
    return ::IsWindowVisible(control) && ::IsWindowEnabled(control);
  }
  bool Checked(int row) const override { return CheckBox(components_.Control(row)).Checked(); }

 private:
  const Components& components_;
};

}  // namespace

void KeyNavigation::Focus(int row) const {
  const HWND control = components_.Control(row);
  ::SetFocus(control);
  if (table_[static_cast<std::size_t>(row)].kind == Kind::Edit) Edit(control).SelectAll();
}

bool KeyNavigation::NavigationKey(HWND form, const MSG& msg, std::span<const int> order) const {
  if (msg.message != WM_KEYDOWN) return false;
  // With Ctrl and Alt both down a key still arrives as WM_KEYDOWN, so the message alone does not
  // rule Alt out.
  if (::GetKeyState(VK_MENU) < 0) return false;
  const WindowStates states(components_);
  const int focused = components_.RowOf(::GetFocus());
  if (msg.wParam == VK_UP || msg.wParam == VK_DOWN || msg.wParam == VK_LEFT ||
      msg.wParam == VK_RIGHT) {
    const int next =
        NextInRadioGroup(table_, focused, msg.wParam == VK_UP || msg.wParam == VK_LEFT, states);
    if (next < 0) return false;
    // When the rules give back the focused row itself, the arrow key is still taken, but the
    // button is not clicked again.
    if (next != focused) {
      Focus(next);
      Button(components_.Control(next)).Click();
    }
    return true;
  }
  if (msg.wParam != VK_TAB) return false;
  const bool back = ::GetKeyState(VK_SHIFT) < 0;
  if (::GetKeyState(VK_CONTROL) < 0) {  // Ctrl+Tab: the next page
    components_.SelectNextPage(back);
    return true;
  }
  // Tested after Ctrl+Tab, so pages still turn when the form has no tab order.
  if (order.empty()) return false;
  // With no stop to go to, the focus stays where it is and Tab is taken all the same.
  if (const int next = NextTabStop(table_, order, focused, back, states); next >= 0) {
    Focus(next);
    // Where the focus is, from now on, as a dialog shows it after a key.
    ::SendMessageW(form, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  }
  return true;
}

bool KeyNavigation::AccessKey(const MSG& msg) const {
  // Alt held (bit 29) and not Ctrl: Alt+Ctrl is AltGr on some layouts.
  if (msg.message != WM_SYSKEYDOWN || !(msg.lParam & (1 << 29)) || ::GetKeyState(VK_CONTROL) < 0 ||
      msg.wParam > 0xFFFF)
    return false;
  const int row = AccessKeyRow(table_, static_cast<wchar_t>(msg.wParam), WindowStates(components_));
  if (row < 0) return false;
  if (table_[static_cast<std::size_t>(row)].kind != Kind::Button) Focus(row);
  Button(components_.Control(row)).Click();
  return true;
}

}  // namespace mirelon::form::win32
