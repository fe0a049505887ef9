#pragma once
// A form: one top-level window of ours with the components of its layout
// table, laid out by the layout rule for the DPI it is shown at. The form
// paints its own client area and those of its pages and group boxes (the
// surfaces), with the pictures that lie on them, and gives its labels and
// check boxes that background where they are transparent. Derived forms
// receive their components' clicks through OnControlCommand, by table row.
//
// The form's code is split by job: form.cpp (the window and its messages),
// form_controls.cpp (making the components), form_layout.cpp (the layout
// and its commit), form_pages.cpp (the page control), form_modal.cpp (the
// modal loop, focus, and the Tab, arrow and access keys), form_surfaces.cpp
// (the cached backgrounds and the colour messages) and surface_painter.cpp
// (what a surface's background shows).
// Its labels (label.h) and picture buttons (picture_button.h) are units of
// their own.
#include <windows.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "form/layout_table.h"
#include "form/win32/window_procedure.h"
#include "picture/win32/picture.h"
#include "win32/unique_handle.h"

namespace mirelon::form::win32 {

class Form : public WindowProcedure {
 public:
  // The window of a windowed component (all kinds but images).
  HWND Control(int row) const;
  LayoutTable Table() const { return table_; }
  const LayoutScale& Scale() const { return scale_; }
  int Dpi() const { return dpi_; }
  HFONT Font() const { return font_.get(); }

  // Shows the form modally with the focus on focusRow: the program's other
  // windows are disabled, and the form owns the error boxes, until EndModal
  // is called; the result given there is returned.
  int ShowModal(int focusRow);
  void EndModal(int result) { modalResult_ = result; }

  // Makes the component of row the focused one, as the keyboard would.
  void FocusControl(int row);

 protected:
  Form(LayoutTable table, Size client96, DWORD style, DWORD exStyle);
  ~Form() override;

  // Creates the window (hidden) and every component, laid out for dpi, with
  // its outer top-left at position. Throws when a component or a picture
  // cannot be made.
  void CreateForm(const wchar_t* className, const wchar_t* caption, HWND owner, int dpi,
                  Point position);
  // The outer size the layout rule gives the form at dpi, frame included;
  // throws when the font for it cannot be made. Needs no window.
  Size ScaledOuterSize(int dpi) const;
  // Lays everything out again for another DPI, the top-left kept. When the
  // new font or a picture cannot be made, the form stays as it was and
  // false comes back: layout never stops the program. Every form follows
  // the system's DPI changes this way by itself.
  bool FollowDpi(int dpi) noexcept;
  // The outer size the form has at the current layout.
  Size OuterSizeNow() const;

  virtual void OnControlCommand(int /*row*/, int /*code*/) {}
  // Labels are transparent over their surface unless this says otherwise;
  // those that are not are drawn on the button-face colour.
  virtual bool TransparentLabel(int /*row*/) const { return true; }
  // Whether the picture of an image row is drawn on its surface; one left
  // out leaves the surface plain. Asked whenever a surface's background is
  // made again: after a change of the system's colours, theme or high
  // contrast mode. Must not throw.
  virtual bool DrawPicture(int /*row*/) const { return true; }
  // Drawn over a surface's background as it is painted (the form itself
  // is surface kNoParent), in the form's font; nothing by default. Must
  // not throw.
  virtual void PaintOverSurface(int /*surface*/, HDC /*dc*/) noexcept {}
  // The colour the labels' text is drawn in: the system's text colour.
  static COLORREF LabelTextColour() { return ::GetSysColor(COLOR_WINDOWTEXT); }
  // The modal loop offers every message here first; true when it was
  // handled and is not to be dispatched.
  virtual bool PreTranslate(const MSG& /*msg*/) { return false; }
  // The components the Tab key visits, in order; empty for none.
  virtual std::span<const int> TabOrder() const { return {}; }

  // What the form makes for painting and layout; tests make them fail.
  // The background of a surface of this size: a 32-bit DIB section, or
  // none when the system has no memory for it.
  virtual mirelon::win32::OwnedBitmap CreateSurfaceBitmap(Size size);
  // A pattern brush of a surface's background; none on failure.
  virtual mirelon::win32::OwnedBrush CreateSurfaceBrush(HBITMAP background);
  // The picture of a component at size; throws when it cannot be made.
  virtual picture::win32::Picture LoadPicture(const ControlSpec& entry, Size size);

  LRESULT OnMessage(UINT message, WPARAM w, LPARAM l) override;
  // The row of a component's window; -1 for any other window.
  int RowOf(HWND control) const;
  // Tab, Shift+Tab and Ctrl+Tab as a dialog handles them, and the arrow
  // keys among the radio buttons of a group; true when msg was one.
  bool HandleNavigationKey(const MSG& msg);
  // Alt with the key of a check box's, radio button's or button's "&", on
  // a shown and enabled one: a check box or radio button takes the focus
  // and is clicked, a button is clicked. True when one was.
  bool HandleAccessKey(const MSG& msg);

 private:
  class Panel;
  struct Component;
  struct SurfaceCache;
  struct PreparedLayout;

  // form_controls.cpp
  void CreateComponents();
  void CreateTooltips();
  // form_layout.cpp
  PreparedLayout PrepareLayout(int dpi);
  void CommitLayout(PreparedLayout& layout) noexcept;
  void LayOutComponents() noexcept;
  Rect ScaledBounds(int row) const;
  // form_modal.cpp
  bool IsTabStop(int row) const;
  bool MoveInRadioGroup(bool back);
  // form_pages.cpp
  int PageControlRow() const;
  void ShowSelectedPage();
  void SelectNextPage(bool back);

  // form_surfaces.cpp: the form itself (kNoParent), pages and group boxes.
  friend class Panel;
  LRESULT SurfaceMessage(int surface, UINT message, WPARAM w, LPARAM l, bool& handled);
  void PaintFromCache(int surface, HDC dc, const RECT& area) noexcept;
  HBITMAP SurfaceBitmap(int surface) noexcept;
  HBRUSH SurfaceBrush(int surface) noexcept;
  HWND SurfaceWindow(int surface) const;
  void DropSurfaceCaches() noexcept;
  // surface_painter.cpp; throws when a picture cannot be drawn.
  void PaintSurface(int surface, HDC dc);

  LayoutTable table_;
  Size client96_;
  int dpi_ = kDesignDpi;
  LayoutScale scale_{kDesignTextHeight};
  mirelon::win32::OwnedFont font_;
  std::vector<Component> components_;
  std::vector<SurfaceCache> surfaces_;  // index surface + 1
  DWORD style_ = 0, exStyle_ = 0;
  int modalResult_ = 0;
  HWND lastFocus_ = nullptr;
  // The picture buttons' tips: owned by the form's window, and gone before it.
  mirelon::win32::OwnedWindow tooltips_;
};

}  // namespace mirelon::form::win32
