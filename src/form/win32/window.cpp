/*
 * Asks the system for a window's text, place and size and for a tab control's tabs, turning the
 * edges of each RECT into the corner, width and height of the form's own types.
 */
#include "form/win32/window.h"

#include <commctrl.h>

namespace mirelon::form::win32 {

std::wstring Window::Text() const {
  // The extra unit is room for the null that GetWindowTextW writes. Its return value leaves the
  // null out, so for "Save" 5 units are made and 4 kept.
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(hwnd_)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      ::GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()))));
  return text;
}

void Window::SetText(std::wstring_view text) const {
  ::SetWindowTextW(hwnd_, std::wstring(text).c_str());
}

Rect Window::Bounds() const {
  RECT r{};
  ::GetWindowRect(hwnd_, &r);
  // For an owned popup GetParent returns the owner, so the WS_CHILD test keeps such a window's
  // bounds in screen coordinates.
  if (HWND parent = ::GetParent(hwnd_); parent && (::GetWindowLongW(hwnd_, GWL_STYLE) & WS_CHILD))
    ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

Size Window::ClientSize() const {
  RECT r{};
  ::GetClientRect(hwnd_, &r);
  return {r.right, r.bottom};
}

int TabControl::Selected() const { return static_cast<int>(Send(TCM_GETCURSEL)); }

void TabControl::Select(int index) const { Send(TCM_SETCURSEL, static_cast<WPARAM>(index)); }

int TabControl::Count() const { return static_cast<int>(Send(TCM_GETITEMCOUNT)); }

void TabControl::AddTab(std::wstring_view text) const {
  // The copy supplies the terminating null a string_view may lack and the writable pointer pszText
  // takes.
  std::wstring copy(text);
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = copy.data();
  Send(TCM_INSERTITEMW, static_cast<WPARAM>(Count()), reinterpret_cast<LPARAM>(&item));
}

Rect TabControl::DisplayArea() const {
  RECT r{};
  ::GetClientRect(Handle(), &r);
  Send(TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

}  // namespace mirelon::form::win32
