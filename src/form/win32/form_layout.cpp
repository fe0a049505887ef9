// A form's layout for one DPI. Everything that can fail to be made (the
// font, the pictures) is made first; only then is the form switched over,
// in steps that cannot fail, so a failure leaves the old font and pictures
// in use by every control.
#include <algorithm>
#include <utility>

#include "form/win32/dpi.h"
#include "form/win32/form.h"
#include "form/win32/form_parts.h"
#include "form/win32/window.h"
#include "win32/unique_handle.h"

namespace mirelon::form::win32 {

namespace {
constexpr int kPictureButtonBottomMargin = 3;  // 96-DPI pixels below a button's picture
// 96-DPI pixels around the text of a label that takes the focus: room for
// the focus rectangle outside the letters. The text stays where the table
// puts it.
constexpr int kFocusMargin = 1;
}  // namespace

Form::PreparedLayout Form::PrepareLayout(int dpi) {
  PreparedLayout layout{dpi, CreateFormFont(dpi), LayoutScale(kDesignTextHeight), {}};
  layout.scale = LayoutScale(TextHeight(layout.font.get()));
  layout.pictures.resize(table_.size());
  for (std::size_t row = 0; row < table_.size(); ++row) {
    const ControlSpec& entry = table_[row];
    if (entry.picture != 0)
      layout.pictures[row] = LoadPicture(entry, layout.scale.Scale(entry.pictureSize));
  }
  return layout;
}

void Form::CommitLayout(PreparedLayout& layout) noexcept {
  dpi_ = layout.dpi;
  scale_ = layout.scale;
  // The old font and pictures move into layout, and go with it once every
  // control has the new ones.
  font_.swap(layout.font);
  for (std::size_t row = 0; row < components_.size(); ++row)
    components_[row].picture.swap(layout.pictures[row]);
  DropSurfaceCaches();

  const Size outer = OuterSizeNow();
  ::SetWindowPos(Handle(), nullptr, 0, 0, outer.width, outer.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  LayOutComponents();
  ::InvalidateRect(Handle(), nullptr, TRUE);
}

bool Form::FollowDpi(int dpi) noexcept {
  try {
    PreparedLayout layout = PrepareLayout(dpi);
    CommitLayout(layout);
    return true;
  } catch (...) {
    return false;  // the old layout stays whole
  }
}

Size Form::ScaledOuterSize(int dpi) const {
  const mirelon::win32::OwnedFont font = CreateFormFont(dpi);
  return OuterSize(LayoutScale(TextHeight(font.get())).Scale(client96_), style_, exStyle_, dpi);
}

Size Form::OuterSizeNow() const {
  // The frame as the window itself has it: the system scales a window's
  // frame with the DPI it is shown at, which is the layout's but for a
  // program that lays itself out for a DPI the system has not given it.
  return OuterSize(scale_.Scale(client96_), style_, exStyle_, DpiFor(Handle()));
}

Rect Form::ScaledBounds(int row) const {
  const ControlSpec& entry = table_[static_cast<std::size_t>(row)];
  if (entry.kind == Kind::Page) return TabControl(Control(entry.parent)).DisplayArea();
  Rect bounds = scale_.Scale(entry.rect);
  if (entry.kind == Kind::Label) {
    // A label sizes itself to its text in the font it is shown in, so no
    // face or size of the system's Japanese glyphs ever clips it.
    if (const mirelon::win32::WindowDc window = mirelon::win32::GetWindowDc(Handle())) {
      const HDC dc = window.get().dc;
      const HGDIOBJ old = ::SelectObject(dc, font_.get());
      RECT text{0, 0, 0, 0};
      if (::DrawTextW(dc, entry.text, -1, &text, DT_CALCRECT | DT_SINGLELINE | DT_LEFT)) {
        bounds.width = text.right;
        bounds.height = text.bottom;
      }
      ::SelectObject(dc, old);
    }
    if (entry.flags & kNotify) {
      // Inside its parent: where the text reaches the edge, so does the rectangle.
      const int margin = scale_.Scale(kFocusMargin);
      RECT parent{};
      ::GetClientRect(::GetParent(Control(row)), &parent);
      const int left = std::max(bounds.left - margin, 0);
      const int top = std::max(bounds.top - margin, 0);
      const int right = std::min(bounds.Right() + margin, static_cast<int>(parent.right));
      const int bottom = std::min(bounds.Bottom() + margin, static_cast<int>(parent.bottom));
      bounds = {left, top, right - left, bottom - top};
    }
  }
  return bounds;
}

void Form::LayOutComponents() noexcept {
  for (std::size_t row = 0; row < table_.size(); ++row) {
    const ControlSpec& entry = table_[row];
    if (entry.kind == Kind::Image) continue;
    const Window control(Control(static_cast<int>(row)));
    control.SetFont(font_.get());
    // Pages last: their area depends on the page control's size and font.
    if (entry.kind == Kind::Page) continue;
    const Rect bounds = ScaledBounds(static_cast<int>(row));
    if (const auto& label = components_[row].label) {
      const Rect text = scale_.Scale(entry.rect);
      label->SetTextOffset(text.left - bounds.left, text.top - bounds.top);
    }
    control.Move(bounds);
  }
  for (std::size_t row = 0; row < table_.size(); ++row)
    if (table_[row].kind == Kind::Page)
      Window(Control(static_cast<int>(row))).Move(ScaledBounds(static_cast<int>(row)));
  for (std::size_t row = 0; row < table_.size(); ++row) {
    Component& c = components_[row];
    if (table_[row].kind != Kind::PictureButton) continue;
    c.onButton = {c.picture ? &*c.picture : nullptr, scale_.Scale(kPictureButtonBottomMargin)};
    ::InvalidateRect(c.hwnd, nullptr, TRUE);
  }
}

}  // namespace mirelon::form::win32
