#pragma once
// A form's layout as a table: one row per component, in creation order,
// each with its parent row, its rectangle in 96-DPI pixels and its text.
// The forms of ui/ keep their tables here in pure data, so the tables and
// the rule that scales them are tested without a window.
#include <span>

#include "form/layout.h"

namespace mirelon::form {

enum class Kind {
  Label,          // text, transparent over its parent's background; sized to its
                  // text from its left and top (its size in the table is the
                  // size the text had when it was laid out)
  Image,          // a picture painted as part of its parent's background
  PageControl,    // tabs over pages
  Page,           // one page of the page control before it; fills its display area
  CheckBox,
  GroupBox,       // a captioned frame that holds other components
  Edit,
  Button,
  PictureButton,  // a button showing a picture instead of a caption
};

inline constexpr int kNoParent = -1;  // the form's client area

// Settings of a component beyond its kind.
enum Flags : unsigned {
  kHandCursor = 1,   // the hand cursor over it (labels that act as links)
  kMagentaKey = 2,   // its picture is drawn on magenta, which is not drawn
  kNotify = 4,       // it reports clicks (labels)
};

struct ControlSpec {
  const wchar_t* name;      // the component's name, for tests and messages
  Kind kind;
  int parent;               // row of the parent, or kNoParent
  Rect rect;                // relative to the parent's client area; unused for pages
  const wchar_t* text;      // caption, label text or the page's tab text
  int picture = 0;          // resource of the picture (images, picture buttons);
                            // the same drawing at double size is picture + 1
  Size pictureSize{};       // the picture's size at 96 DPI
  unsigned flags = 0;
};

using LayoutTable = std::span<const ControlSpec>;

}  // namespace mirelon::form
