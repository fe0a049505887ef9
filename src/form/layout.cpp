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

int FontHeightForDpi(int dpi) { return MulDiv(kDesignFontHeight, dpi, kDesignDpi); }

int LayoutScale::Scale(int value) const { return MulDiv(value, textHeight_, kDesignTextHeight); }

Rect LayoutScale::Scale(const Rect& r) const {
  const int left = Scale(r.left), top = Scale(r.top);
  return {left, top, Scale(r.Right()) - left, Scale(r.Bottom()) - top};
}

Size LayoutScale::Scale(const Size& s) const { return {Scale(s.width), Scale(s.height)}; }

Rect WithFocusRoom(const Rect& text, int margin, const Size& parent) {
  const int left = std::max(text.left - margin, 0);
  const int top = std::max(text.top - margin, 0);
  const int right = std::min(text.Right() + margin, parent.width);
  const int bottom = std::min(text.Bottom() + margin, parent.height);
  return {left, top, right - left, bottom - top};
}

Point KeptInside(const Point& at, const Size& window, const Rect& area) {
  // The far edges first, so that the near ones win when it does not fit.
  const int x = std::max(std::min(at.x, area.Right() - window.width), area.left);
  const int y = std::max(std::min(at.y, area.Bottom() - window.height), area.top);
  return {x, y};
}

Point CentredOn(const Rect& owner, const Size& dialog, const Rect& workArea,
                const Point& desktopTopLeft) {
  const Point centred{owner.left + (owner.width - dialog.width) / 2,
                      owner.top + (owner.height - dialog.height) / 2};
  const Point inside = KeptInside(centred, dialog, workArea);
  return {std::max(inside.x, desktopTopLeft.x), std::max(inside.y, desktopTopLeft.y)};
}

}  // namespace mirelon::form
