#pragma once
// Where the keyboard moves on a form, decided over its layout table: the
// row Tab and Shift+Tab go to, the choice an arrow key picks within a group
// of radio buttons, and the row an access key ("&" in a caption) reaches.
// The windows say what their components are now; these rules decide, and
// the form does what they decide (form/win32/key_navigation.h).
#include <span>

#include "form/layout_table.h"

namespace mirelon::form {

// What the keys need to know of a form's components as they are now.
class ComponentStates {
 public:
  // Shown and enabled: the keyboard can reach it.
  virtual bool Available(int row) const = 0;
  // A check box or radio button that is chosen.
  virtual bool Checked(int row) const = 0;

 protected:
  ~ComponentStates() = default;
};

// Whether Tab stops at row: a group of radio buttons is one stop, at its
// chosen one (at each, while none is chosen); any other row is a stop.
bool IsTabStop(LayoutTable table, int row, const ComponentStates& states);

// The row Tab (back: Shift+Tab) moves the focus to from row `focused`: the
// next available tab stop in order, round it; from a row not in order, its
// first (back: its last) such stop. -1 when order has none.
int NextTabStop(LayoutTable table, std::span<const int> order, int focused, bool back,
                const ComponentStates& states);

// The choice an arrow key (back: up or left) moves to from the radio
// button in row: the next available one round its group; row itself when
// there is no other. -1 when row is no radio button, and the key is not
// the group's.
int NextInRadioGroup(LayoutTable table, int row, bool back, const ComponentStates& states);

// The check box, radio button or button whose caption's access key is key
// (as AccessKeyOf gives it) and which is available, first in table order;
// -1 for none.
int AccessKeyRow(LayoutTable table, wchar_t key, const ComponentStates& states);

}  // namespace mirelon::form
