#pragma once
// The keys that move the focus on a form as in a dialog: Tab and Shift+Tab
// along the form's tab order, Ctrl+Tab between pages, the arrow keys among
// the radio buttons of a group, and Alt with a caption's access key. Where
// each goes is decided by the rules of form/key_rules.h over the layout
// table; this reads the components' windows for them and moves the focus.
#include <windows.h>

#include <span>

#include "form/layout_table.h"
#include "form/win32/components.h"

namespace mirelon::form::win32 {

class KeyNavigation {
 public:
  KeyNavigation(LayoutTable table, Components& components)
      : table_(table), components_(components) {}

  // Makes the component of row the focused one, as the keyboard would: an
  // edit's text is selected whole.
  void Focus(int row) const;
  // Tab, Shift+Tab and Ctrl+Tab, and the arrow keys among the radio buttons
  // of a group, on form; true when msg was one. Tab moves along order
  // (none: Tab is not the form's).
  bool NavigationKey(HWND form, const MSG& msg, std::span<const int> order) const;
  // Alt with the access key of a shown and enabled check box, radio button
  // or button: a check box or radio button takes the focus and is clicked,
  // a button is clicked. True when one was.
  bool AccessKey(const MSG& msg) const;

 private:
  LayoutTable table_;
  Components& components_;
};

}  // namespace mirelon::form::win32
