#pragma once
// A form: one top-level window of ours with the components of its layout
// table, laid out by the layout rule for the DPI it is shown at. The form
// paints its own client area and those of its pages and group boxes (the
// surfaces), with the pictures that lie on them, and gives its labels and
// check boxes that background where they are transparent. Derived forms
// receive their components' clicks through OnControlCommand, by table row.
#include <windows.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "form/layout_table.h"
#include "form/win32/window_procedure.h"
#include "picture/win32/picture.h"
#include "win32/unique_handle.h"

namespace mirelon::form {

class Form : public WindowProcedure {
 public:
  // The window of a windowed component (all kinds but images).
  HWND Control(int row) const;
  LayoutTable Table() const { return table_; }
  const LayoutScale& Scale() const { return scale_; }
  int Dpi() const { return dpi_; }
  HFONT Font() const { return font_.get(); }

  // Shows the form modally with the focus on focusRow: the program's other
  // windows are disabled until EndModal is called, and the result given
  // there is returned.
  int ShowModal(int focusRow);
  void EndModal(int result) { modalResult_ = result; }

  // Makes the component of row the focused one, as the keyboard would.
  void FocusControl(int row);

 protected:
  Form(LayoutTable table, Size client96);
  ~Form() override;

  // Creates the window (hidden) and every component, laid out for dpi, with
  // its outer top-left at position.
  void CreateForm(const wchar_t* className, const wchar_t* caption, DWORD style, DWORD exStyle,
                  HWND owner, int dpi, Point position);
  // Lays everything out again for another DPI, the top-left kept.
  void ApplyLayout(int dpi);
  // The outer size the form has at the current layout.
  Size OuterSizeNow() const;

  virtual void OnControlCommand(int /*row*/, int /*code*/) {}
  // Labels are transparent over their surface unless this says otherwise;
  // those that are not are drawn on the button-face colour.
  virtual bool TransparentLabel(int /*row*/) const { return true; }
  // The modal loop offers every message here first; true when it was
  // handled and is not to be dispatched.
  virtual bool PreTranslate(const MSG& /*msg*/) { return false; }
  // The components the Tab key visits, in order; empty for none.
  virtual std::span<const int> TabOrder() const { return {}; }

  LRESULT OnMessage(UINT message, WPARAM w, LPARAM l) override;
  // The row of a component's window; -1 for any other window.
  int RowOf(HWND control) const;
  // Tab, Shift+Tab and Ctrl+Tab as a dialog handles them; true when msg was one.
  bool HandleNavigationKey(const MSG& msg);

 private:
  class Panel;
  struct Component;

  void CreateComponents();
  void LayOutComponents();
  void LoadPictures();
  Rect ScaledBounds(int row) const;
  void ShowSelectedPage();
  int PageControlRow() const;

  // Surfaces: the form itself (kNoParent), pages and group boxes.
  friend class Panel;
  LRESULT SurfaceMessage(int surface, UINT message, WPARAM w, LPARAM l, bool& handled);
  void PaintSurface(int surface, HDC dc);
  HBITMAP SurfaceBitmap(int surface);
  HBRUSH SurfaceBrush(int surface);
  HWND SurfaceWindow(int surface) const;
  void DropSurfaceCaches();

  LayoutTable table_;
  Size client96_;
  int dpi_ = kDesignDpi;
  LayoutScale scale_{kDesignTextHeight};
  win32::OwnedFont font_;
  std::vector<Component> components_;
  struct SurfaceCache;
  std::vector<SurfaceCache> surfaces_;  // index surface + 1
  DWORD style_ = 0, exStyle_ = 0;
  int modalResult_ = 0;
  HWND lastFocus_ = nullptr;
};

}  // namespace mirelon::form
