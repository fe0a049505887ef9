#pragma once
// The layout rule of our windows. Every form keeps its layout in pixels as
// designed at 96 dots per inch, where its font (Tahoma 8 point, a font
// height of -11) gives a text height of 13. On another screen that font
// height is first scaled by the screen's dots per inch over 96; when the
// text height the font then measures differs from 13, every position and
// size, and the client area, are scaled by the ratio of that height to 13.
// Pure arithmetic: the windows measure, this decides.
namespace mirelon::form {

inline constexpr int kDesignDpi = 96;
inline constexpr int kDesignTextHeight = 13;
inline constexpr int kFormFontPoints = 8;
inline constexpr int kDesignFontHeight = -11;  // 8 point at 96 DPI

struct Point {
  int x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0, height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle by its left, top, width and height, as the layout tables give it.
struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The height to ask of the system for the form's font on a screen of `dpi`
// dots per inch: the 96-DPI height scaled by dpi / 96, rounded as the
// system's MulDiv rounds (halves away from zero). Negative: the character
// height in pixels.
int FontHeightForDpi(int dpi);

// Scaling by the measured text height. Sizes are scaled by their edges, so
// controls that touch or line up at 96 DPI still do when scaled.
class LayoutScale {
 public:
  explicit LayoutScale(int textHeight) : textHeight_(textHeight) {}
  int TextHeight() const { return textHeight_; }

  int Scale(int value) const;
  Rect Scale(const Rect& r) const;
  Size Scale(const Size& s) const;

 private:
  int textHeight_;
};

// The rectangle of a label that takes the focus, around its text at
// `text`: `margin` more on every side for the focus rectangle, but no
// further than its parent's client area of size `parent` (where the text
// reaches that edge, so does the rectangle).
Rect WithFocusRoom(const Rect& text, int margin, const Size& parent);

// The top-left that keeps a window of outer size `window`, now at `at`,
// inside `area` on all four sides, moving it no further than needed; one
// larger than the area keeps its top-left corner in it.
Point KeptInside(const Point& at, const Size& window, const Rect& area);

// Where a dialog of outer size `dialog` goes: centred on its owner's outer
// rectangle, kept inside `workArea` (that of the monitor nearest the owner),
// and never left of or above the desktop's top-left corner.
Point CentredOn(const Rect& owner, const Size& dialog, const Rect& workArea,
                const Point& desktopTopLeft);

}  // namespace mirelon::form
