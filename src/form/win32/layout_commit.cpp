#include "form/win32/layout_commit.h"

#include "form/win32/dpi.h"
#include "form/win32/window.h"

namespace mirelon::form::win32 {

namespace {
constexpr int kPictureButtonBottomMargin = 3;  // 96-DPI pixels below a button's picture
// 96-DPI pixels around the text of a label that takes the focus: room for
// the focus rectangle outside the letters. The text stays where the table
// puts it.
constexpr int kFocusMargin = 1;
}  // namespace

LayoutCommit::Prepared LayoutCommit::Prepare(int dpi, LayoutHost& host) const {
  Prepared layout{dpi, CreateFormFont(dpi), LayoutScale(kDesignTextHeight), {}};
  layout.scale = LayoutScale(TextHeight(layout.font.get()));
  layout.pictures.resize(table_.size());
  for (std::size_t row = 0; row < table_.size(); ++row) {
    const ControlSpec& entry = table_[row];
    if (entry.picture != 0)
      layout.pictures[row] = host.PictureFor(entry, layout.scale.Scale(entry.pictureSize));
  }
  return layout;
}

void LayoutCommit::Commit(Prepared& layout, HWND form, Components& components,
                          LayoutHost& host) noexcept {
  dpi_ = layout.dpi;
  scale_ = layout.scale;
  // The old font and pictures move into layout, and go with it once every
  // control has the new ones.
  font_.swap(layout.font);
  for (std::size_t row = 0; row < components.size(); ++row)
    components[row].picture.swap(layout.pictures[row]);
  host.LaidOut();

  const Size outer = OuterSizeNow(form);
  // A form made at its size keeps it: resizing even a hidden window is a
  // round to the window server and the display under Wine.
  if (const Rect now = Window(form).Bounds();
      now.width != outer.width || now.height != outer.height)
    ::SetWindowPos(form, nullptr, 0, 0, outer.width, outer.height,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  LayOut(form, components);
  ::InvalidateRect(form, nullptr, TRUE);
}

Size LayoutCommit::ScaledOuterSize(int dpi) const {
  const mirelon::win32::OwnedFont font = CreateFormFont(dpi);
  return OuterSize(LayoutScale(TextHeight(font.get())).Scale(client96_), style_, exStyle_, dpi);
}

Size LayoutCommit::OuterSizeFor(const Prepared& layout) const {
  return OuterSize(layout.scale.Scale(client96_), style_, exStyle_, layout.dpi);
}

Size LayoutCommit::OuterSizeNow(HWND form) const {
  // The frame as the window itself has it: the system scales a window's
  // frame with the DPI it is shown at, which is the layout's but for a
  // program that lays itself out for a DPI the system has not given it.
  return OuterSize(scale_.Scale(client96_), style_, exStyle_, DpiFor(form));
}

Rect LayoutCommit::ScaledBounds(HWND form, const Components& components, int row) const {
  const ControlSpec& entry = table_[static_cast<std::size_t>(row)];
  if (entry.kind == Kind::Page) return TabControl(components.Control(entry.parent)).DisplayArea();
  Rect bounds = scale_.Scale(entry.rect);
  if (entry.kind == Kind::Label) {
    // A label sizes itself to its text in the font it is shown in, so no
    // face or size of the system's Japanese glyphs ever clips it.
    if (const mirelon::win32::WindowDc window = mirelon::win32::GetWindowDc(form)) {
      const HDC dc = window.get().dc;
      const mirelon::win32::SelectedObject font(dc, font_.get());
      RECT text{0, 0, 0, 0};
      if (::DrawTextW(dc, entry.text, -1, &text, DT_CALCRECT | DT_SINGLELINE | DT_LEFT)) {
        bounds.width = text.right;
        bounds.height = text.bottom;
      }
    }
    if (entry.flags & kNotify)
      bounds = WithFocusRoom(bounds, scale_.Scale(kFocusMargin),
                             Window(::GetParent(components.Control(row))).ClientSize());
  }
  return bounds;
}

void LayoutCommit::LayOut(HWND form, Components& components) const noexcept {
  for (std::size_t row = 0; row < table_.size(); ++row) {
    const ControlSpec& entry = table_[row];
    if (entry.kind == Kind::Image) continue;
    const Window control(components.Control(static_cast<int>(row)));
    control.SetFont(font_.get());
    // Pages last: their area depends on the page control's size and font.
    if (entry.kind == Kind::Page) continue;
    const Rect bounds = ScaledBounds(form, components, static_cast<int>(row));
    if (const auto& label = components[row].label) {
      const Rect text = scale_.Scale(entry.rect);
      label->SetTextOffset(text.left - bounds.left, text.top - bounds.top);
    }
    control.Move(bounds);
  }
  for (std::size_t row = 0; row < table_.size(); ++row)
    if (table_[row].kind == Kind::Page)
      Window(components.Control(static_cast<int>(row)))
          .Move(ScaledBounds(form, components, static_cast<int>(row)));
  for (std::size_t row = 0; row < table_.size(); ++row) {
    Component& c = components[row];
    if (table_[row].kind != Kind::PictureButton) continue;
    c.onButton = {c.picture ? &*c.picture : nullptr, scale_.Scale(kPictureButtonBottomMargin)};
    ::InvalidateRect(c.hwnd, nullptr, TRUE);
  }
}

}  // namespace mirelon::form::win32
