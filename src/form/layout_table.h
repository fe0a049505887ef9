#pragma once
// A form's layout as a table: one row per component, in creation order,
// each with its parent row, its rectangle in 96-DPI pixels and its text.
// The forms of ui/ keep their tables here in pure data, so the tables and
// the rule that scales them are tested without a window.
#include <cstddef>
#include <span>

#include "form/layout.h"

namespace mirelon::form {

enum class Kind {
  Label,        // text, transparent over its parent's background; sized to its
                // text from its left and top (its size in the table is the
                // size the text had when it was laid out), one that reports
                // clicks with a pixel's room around for the focus rectangle
  Image,        // a picture painted as part of its parent's background
  PageControl,  // tabs over pages; its text (not drawn) names it for assistive technology
  Page,         // one page of the page control before it; fills its display area
  CheckBox,
  RadioButton,  // one choice of a group: the radio buttons that follow each
                // other in the table under one parent (RadioGroupOf)
  GroupBox,     // a captioned frame that holds other components
  Edit,
  Button,
  PictureButton,  // a button showing a picture instead of a caption; its text
                  // (not drawn) names it for assistive technology and is its tooltip
};

inline constexpr int kNoParent = -1;  // the form's client area

// Settings of a component beyond its kind.
enum Flags : unsigned {
  kHandCursor = 1,  // the hand cursor over it (labels that act as links)
  kMagentaKey = 2,  // its picture is drawn on magenta, which is not drawn
  kNotify = 4,      // it reports clicks (labels)
};

struct ControlSpec {
  const wchar_t* name;  // the component's name, for tests and messages
  Kind kind;
  int parent;           // row of the parent, or kNoParent
  Rect rect;            // relative to the parent's client area; unused for pages
  const wchar_t* text;  // caption, label text or the page's tab text
  int picture = 0;      // resource of the picture (images, picture buttons);
                        // the same drawing at double size is picture + 1
  Size pictureSize{};   // the picture's size at 96 DPI
  unsigned flags = 0;
};

using LayoutTable = std::span<const ControlSpec>;

// Rows first to last - 1 of a table.
struct RowRange {
  int first;
  int last;
  constexpr bool operator==(const RowRange&) const = default;
};

// The group of the radio button in row: it and the radio buttons right
// before and after it with the same parent. Choosing one clears the others,
// the arrow keys move among them, and Tab stops at the chosen one. Any
// other kind of row is a group of its own.
constexpr RowRange RadioGroupOf(LayoutTable table, int row) {
  RowRange group{row, row + 1};
  if (table[static_cast<std::size_t>(row)].kind != Kind::RadioButton) return group;
  auto sameGroup = [&](int other) {
    const ControlSpec& entry = table[static_cast<std::size_t>(other)];
    return entry.kind == Kind::RadioButton &&
           entry.parent == table[static_cast<std::size_t>(row)].parent;
  };
  while (group.first > 0 && sameGroup(group.first - 1)) --group.first;
  while (group.last < static_cast<int>(table.size()) && sameGroup(group.last)) ++group.last;
  return group;
}

// The key a caption's "&" gives (the character after it, "&&" being a
// plain "&"), upper case for the letters a to z; 0 for none.
constexpr wchar_t AccessKeyOf(const wchar_t* text) {
  if (!text) return 0;
  for (const wchar_t* at = text; *at; ++at) {
    if (*at != L'&') continue;
    const wchar_t key = *++at;
    if (key == L'&') continue;
    if (key == 0) return 0;
    return key >= L'a' && key <= L'z' ? static_cast<wchar_t>(key - L'a' + L'A') : key;
  }
  return 0;
}

}  // namespace mirelon::form
