#pragma once
// Thin, non-owning wrappers over window handles: each method sends one
// message or makes one call. Whoever created the window owns it.
#include <windows.h>

#include <string>
#include <string_view>

#include "form/layout.h"

namespace mirelon::form::win32 {

class Window {
 public:
  Window() = default;
  explicit Window(HWND hwnd) : hwnd_(hwnd) {}
  HWND Handle() const { return hwnd_; }
  explicit operator bool() const { return hwnd_ != nullptr; }

  LRESULT Send(UINT message, WPARAM w = 0, LPARAM l = 0) const {
    return ::SendMessageW(hwnd_, message, w, l);
  }
  std::wstring Text() const;
  void SetText(std::wstring_view text) const;
  void SetFont(HFONT font) const { Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE); }
  // Position and size in the parent's client coordinates.
  void Move(const Rect& r) const {
    ::SetWindowPos(hwnd_, nullptr, r.left, r.top, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  Rect Bounds() const;  // relative to the parent's client area (the screen for top-level)
  Size ClientSize() const;

 private:
  HWND hwnd_ = nullptr;
};

class CheckBox : public Window {
 public:
  using Window::Window;
  bool Checked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
  void SetChecked(bool checked) const { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }
};

class Button : public Window {
 public:
  using Window::Window;
  void Click() const { Send(BM_CLICK); }
};

class Edit : public Window {
 public:
  using Window::Window;
  void SelectAll() const { Send(EM_SETSEL, 0, -1); }
};

class TabControl : public Window {
 public:
  using Window::Window;
  int Selected() const;
  void Select(int index) const;
  int Count() const;
  void AddTab(std::wstring_view text) const;
  // The display area for a page, in the tab control's client coordinates.
  Rect DisplayArea() const;
};

}  // namespace mirelon::form::win32
