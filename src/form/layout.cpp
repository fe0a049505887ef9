#include "form/layout.h"

#include <algorithm>
#include <cstdint>

namespace mirelon::form {

namespace {
// a * b / c rounded to the nearest integer, halves away from zero, as the
// system's MulDiv rounds.
int MulDiv(int a, int b, int c) {
  const std::int64_t p = static_cast<std::int64_t>(a) * b;
  const std::int64_t half = c / 2;
  return static_cast<int>(p >= 0 ? (p + half) / c : -((-p + half) / c));
}
}  // namespace

int FontHeightForDpi(int points, int dpi) { return -MulDiv(points, dpi, 72); }

int LayoutScale::Scale(int value) const {
  return MulDiv(value, textHeight_, kDesignTextHeight);
}

Rect LayoutScale::Scale(const Rect& r) const {
  const int left = Scale(r.left), top = Scale(r.top);
  return {left, top, Scale(r.Right()) - left, Scale(r.Bottom()) - top};
}

Size LayoutScale::Scale(const Size& s) const { return {Scale(s.width), Scale(s.height)}; }

Point CentredOn(const Rect& owner, const Size& dialog, const Point& desktopTopLeft) {
  const int x = owner.left + (owner.width - dialog.width) / 2;
  const int y = owner.top + (owner.height - dialog.height) / 2;
  return {std::max(x, desktopTopLeft.x), std::max(y, desktopTopLeft.y)};
}

}  // namespace mirelon::form
