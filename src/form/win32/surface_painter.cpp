/*
 * Draws one surface's background in two layers: first the ground its kind calls for, then the
 * pictures whose parent is that surface, in table order, so that a later row covers an earlier
 * one. A group box calls back into Paint for its parent, so nested boxes recurse outwards until a
 * page or the form is reached. The table and the components share one row index, and a surface is
 * either such a row or kNoParent.
 */
#include "form/win32/surface_painter.h"

#include <uxtheme.h>
#include <vssym32.h>

#include <string>

#include "form/win32/window.h"
#include "win32/system_functions.h"
#include "win32/unique_handle.h"

namespace mirelon::form::win32 {

namespace {

bool DrawThemed(HTHEME theme, HDC dc, int part, int state, const RECT& r) {
  return SUCCEEDED(
      mirelon::win32::Theme().DrawThemeBackground(theme, dc, part, state, &r, nullptr));
}

COLORREF ThemeColour(HTHEME theme, int part, int state, int property, COLORREF fallback) {
  COLORREF color = fallback;
  mirelon::win32::Theme().GetThemeColor(theme, part, state, property, &color);
  return color;
}

}  // namespace

void SurfacePainter::Paint(int surface, HDC dc) const {
  const HWND hwnd = host_.SurfaceWindow(surface);
  const Size size = Window(hwnd).ClientSize();
  const RECT all{0, 0, size.width, size.height};
  // kNoParent has no row, so it must be told apart before the table is indexed. Kind::Label only
  // serves to reach the plain button face branch below.
  const Kind kind =
      surface == kNoParent ? Kind::Label : table_[static_cast<std::size_t>(surface)].kind;

  if (kind == Kind::Page) {
    const mirelon::win32::OwnedTheme theme = mirelon::win32::OpenTheme(hwnd, L"TAB");
    if (!theme || !DrawThemed(theme.get(), dc, TABP_BODY, 0, all))
      ::FillRect(dc, &all, ::GetSysColorBrush(COLOR_BTNFACE));
  } else if (kind == Kind::GroupBox) {
    PaintGroupBox(surface, dc, hwnd, size);
  } else {
    ::FillRect(dc, &all, ::GetSysColorBrush(COLOR_BTNFACE));
  }

  for (std::size_t row = 0; row < table_.size(); ++row) {
    const ControlSpec& entry = table_[row];
    const Component& c = components_[row];
    if (entry.kind == Kind::Image && entry.parent == surface && c.picture &&
        host_.PictureShown(static_cast<int>(row))) {
      const Rect at = scale_.Scale(entry.rect);
      c.picture->Draw(dc, at.left, at.top);
    }
  }
}

void SurfacePainter::PaintGroupBox(int surface, HDC dc, HWND hwnd, const Size& size) const {
  // What lies behind the group box on its parent, then the frame and caption.
  const ControlSpec& box = table_[static_cast<std::size_t>(surface)];
  const Rect at = Window(hwnd).Bounds();
  {
    // With the box at (20, 30) on its parent, the shifted origin makes the parent's point (20, 30)
    // fall on the box's (0, 0). The scope must end before the frame is drawn, which uses the box's
    // own coordinates.
    const mirelon::win32::SavedDc state(dc);
    ::OffsetViewportOrgEx(dc, -at.left, -at.top, nullptr);
    Paint(box.parent, dc);
  }
  const std::wstring caption = box.text;
  const mirelon::win32::SavedDc state(dc);
  ::SelectObject(dc, font_);
  SIZE text{};
  ::GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
  const int inset = scale_.Scale(8), gap = scale_.Scale(2);
  // The frame's top edge runs through the middle of the caption: text 16 high puts it at y = 8.
  const RECT frame{0, text.cy / 2, size.width, size.height};
  const RECT label{inset, 0, inset + text.cx + 2 * gap, text.cy};
  const mirelon::win32::OwnedTheme theme = mirelon::win32::OpenTheme(hwnd, L"BUTTON");
  {
    // Cutting the label out of the clip region leaves a gap in the frame where the parent's
    // background stays visible. The caption is drawn after this scope, or it would be clipped away
    // as well.
    const mirelon::win32::SavedDc clip(dc);
    ::ExcludeClipRect(dc, label.left, label.top, label.right, label.bottom);
    RECT edge = frame;
    if (!theme || !DrawThemed(theme.get(), dc, BP_GROUPBOX, GBS_NORMAL, frame))
      ::DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
  }
  ::SetBkMode(dc, TRANSPARENT);
  const COLORREF textColor = ::GetSysColor(COLOR_WINDOWTEXT);
  ::SetTextColor(dc,
                 theme ? ThemeColour(theme.get(), BP_GROUPBOX, GBS_NORMAL, TMT_TEXTCOLOR, textColor)
                       : textColor);
  ::TextOutW(dc, inset + gap, 0, caption.c_str(), static_cast<int>(caption.size()));
}

}  // namespace mirelon::form::win32
