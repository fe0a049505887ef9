// The page control of a form: which page shows, and Ctrl+Tab between them.
#include "form/win32/form.h"
#include "form/win32/form_parts.h"
#include "form/win32/window.h"

namespace mirelon::form::win32 {

int Form::PageControlRow() const {
  for (std::size_t row = 0; row < table_.size(); ++row)
    if (table_[row].kind == Kind::PageControl) return static_cast<int>(row);
  return -1;
}

void Form::ShowSelectedPage() {
  const int pageControl = PageControlRow();
  const int selected = TabControl(Control(pageControl)).Selected();
  int index = 0;
  for (std::size_t row = 0; row < table_.size(); ++row) {
    if (table_[row].kind != Kind::Page || table_[row].parent != pageControl) continue;
    const HWND page = Control(static_cast<int>(row));
    if (index++ == selected) {
      ::SetWindowPos(page, HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    } else {
      // Focus inside a page that goes away returns to the page control.
      if (HWND focus = ::GetFocus(); focus && ::IsChild(page, focus))
        ::SetFocus(Control(pageControl));
      ::ShowWindow(page, SW_HIDE);
    }
  }
}

void Form::SelectNextPage(bool back) {
  const int pageControl = PageControlRow();
  if (pageControl < 0) return;
  const TabControl tabs(Control(pageControl));
  const int count = tabs.Count();
  if (count <= 0) return;
  tabs.Select((tabs.Selected() + (back ? count - 1 : 1)) % count);
  ShowSelectedPage();
}

}  // namespace mirelon::form::win32
