#pragma once
// A form: one top-level window of ours with the components of its layout
// table, laid out by the layout rule for the DPI it is shown at. The form
// paints its own client area and those of its pages and group boxes (the
// surfaces), with the pictures that lie on them, and gives its labels and
// check boxes that background where they are transparent. Derived forms
// receive their components' clicks through OnControlCommand, by table row.
//
// The form is its window and its messages (form.cpp); each of its jobs is a
// collaborator it owns, which reaches it through a narrow interface of its
// own: Components (making the components, the pages and tips), LayoutCommit
// (the layout for a DPI and its commit), Surfaces with SurfacePainter (the
// cached backgrounds, the colour messages, and what a background shows),
// KeyNavigation (Tab, the arrows and the access keys, by the rules of
// form/key_rules.h) and ModalLoop. Its labels (label.h) and picture buttons
// (picture_button.h) are units of their own.
#include <windows.h>

#include <span>

#include "form/layout_table.h"
#include "form/win32/components.h"
#include "form/win32/key_navigation.h"
#include "form/win32/layout_commit.h"
#include "form/win32/modal_loop.h"
#include "form/win32/surfaces.h"
#include "form/win32/window_procedure.h"
#include "picture/win32/picture.h"
#include "win32/unique_handle.h"

namespace mirelon::form::win32 {

class Form : public WindowProcedure,
             private PanelMessages,
             private SurfaceHost,
             private LayoutHost {
 public:
  // The window of a windowed component (all kinds but images).
  HWND Control(int row) const { return components_.Control(row); }
  LayoutTable Table() const { return table_; }
  const LayoutScale& Scale() const { return layout_.Scale(); }
  int Dpi() const { return layout_.Dpi(); }
  HFONT Font() const { return layout_.Font(); }

  // Shows the form modally with the focus on focusRow: the program's other
  // windows are disabled, and the form owns the error boxes, until EndModal
  // is called; the result given there is returned.
  int ShowModal(int focusRow);
  void EndModal(int result) { modal_.End(result); }

  // Makes the component of row the focused one, as the keyboard would.
  void FocusControl(int row) { keys_.Focus(row); }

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
  Size ScaledOuterSize(int dpi) const { return layout_.ScaledOuterSize(dpi); }
  // Lays everything out again for another DPI, the top-left kept. When the
  // new font or a picture cannot be made, the form stays as it was and
  // false comes back: layout never stops the program. Every form follows
  // the system's DPI changes this way by itself.
  bool FollowDpi(int dpi) noexcept;
  // The outer size the form has at the current layout.
  Size OuterSizeNow() const { return layout_.OuterSizeNow(Handle()); }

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
  static COLORREF LabelTextColour() { return form::win32::LabelTextColour(); }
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
  int RowOf(HWND control) const { return components_.RowOf(control); }
  // Tab, Shift+Tab and Ctrl+Tab as a dialog handles them, and the arrow
  // keys among the radio buttons of a group; true when msg was one.
  bool HandleNavigationKey(const MSG& msg) {
    return keys_.NavigationKey(Handle(), msg, TabOrder());
  }
  // Alt with the key of a check box's, radio button's or button's "&", on
  // a shown and enabled one: a check box or radio button takes the focus
  // and is clicked, a button is clicked. True when one was.
  bool HandleAccessKey(const MSG& msg) { return keys_.AccessKey(msg); }

 private:
  // PanelMessages: the form's own client area is surface kNoParent.
  bool PanelMessage(int surface, UINT message, WPARAM w, LPARAM l, LRESULT& result) override;
  // SurfaceHost
  HWND SurfaceWindow(int surface) const override;
  bool OnButtonFace(HWND child) const override;
  bool PictureShown(int row) const override { return DrawPicture(row); }
  void PaintBackground(int surface, HDC dc) override;
  void PaintOver(int surface, HDC dc) noexcept override { PaintOverSurface(surface, dc); }
  mirelon::win32::OwnedBitmap NewBackground(Size size) override {
    return CreateSurfaceBitmap(size);
  }
  mirelon::win32::OwnedBrush NewBrush(HBITMAP background) override {
    return CreateSurfaceBrush(background);
  }
  // LayoutHost
  picture::win32::Picture PictureFor(const ControlSpec& entry, Size size) override {
    return LoadPicture(entry, size);
  }
  void LaidOut() noexcept override { DropSurfaceCaches(); }

  void DropSurfaceCaches() noexcept;

  LayoutTable table_;
  DWORD style_, exStyle_;
  Components components_;
  LayoutCommit layout_;
  Surfaces surfaces_{*this};
  KeyNavigation keys_{table_, components_};
  ModalLoop modal_;
  HWND lastFocus_ = nullptr;
};

}  // namespace mirelon::form::win32
