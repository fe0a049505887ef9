#pragma once
// The layout rule of our windows. Every form keeps its layout in pixels as
// designed at 96 dots per inch, where its font (Tahoma 8 point) gives a text
// height of 13. On another screen the font is first made for that screen's
// dots per inch; when the text height it then measures differs from 13,
// every position and size, and the client area, are scaled by the ratio of
// that height to 13. Pure arithmetic: the windows measure, this decides.
namespace mirelon::form {

inline constexpr int kDesignDpi = 96;
inline constexpr int kDesignTextHeight = 13;
inline constexpr int kFormFontPoints = 8;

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

// The height to ask of the system for a font of `points` on a screen of
// `dpi` dots per inch: negative, meaning the character height in pixels.
int FontHeightForDpi(int points, int dpi);

// Scaling by the measured text height. Sizes are scaled by their edges, so
// controls that touch or line up at 96 DPI still do when scaled.
class LayoutScale {
 public:
  explicit LayoutScale(int textHeight) : textHeight_(textHeight) {}
  int TextHeight() const { return textHeight_; }
  bool Identity() const { return textHeight_ == kDesignTextHeight; }

  int Scale(int value) const;
  Rect Scale(const Rect& r) const;
  Size Scale(const Size& s) const;

 private:
  int textHeight_;
};

// Where a dialog of outer size `dialog` goes: centred on its owner's outer
// rectangle, but never left of or above the desktop's top-left corner.
Point CentredOn(const Rect& owner, const Size& dialog, const Point& desktopTopLeft);

}  // namespace mirelon::form
