#pragma once
// A form's layout for one DPI: the font, the scale its text height gives
// and the components' pictures, and where every component goes. Everything
// that can fail to be made (the font, the pictures) is made first, into a
// Prepared; only then is the form switched over, in steps that cannot
// fail, so a failure leaves the old font and pictures in use by every
// control.
#include <windows.h>

#include <optional>
#include <vector>

#include "form/layout.h"
#include "form/layout_table.h"
#include "form/win32/components.h"
#include "picture/win32/picture.h"
#include "win32/unique_handle.h"

namespace mirelon::form::win32 {

// What the layout asks of its form.
class LayoutHost {
 public:
  // The picture of a component at size; throws when it cannot be made.
  virtual picture::win32::Picture PictureFor(const ControlSpec& entry, Size size) = 0;
  // The layout changed: what was painted for the old one is stale.
  virtual void LaidOut() noexcept = 0;

 protected:
  ~LayoutHost() = default;
};

class LayoutCommit {
 public:
  // Everything a layout for one DPI needs that can fail to be made; the
  // old ones land here when it is committed and go when it does.
  struct Prepared {
    int dpi;
    mirelon::win32::OwnedFont font;
    LayoutScale scale;
    std::vector<std::optional<picture::win32::Picture>> pictures;  // by row
  };

  // A form of client96 (its client area at 96 DPI) with its window's styles.
  LayoutCommit(LayoutTable table, Size client96, DWORD style, DWORD exStyle)
      : table_(table), client96_(client96), style_(style), exStyle_(exStyle) {}

  int Dpi() const { return dpi_; }
  const LayoutScale& Scale() const { return scale_; }
  HFONT Font() const { return font_.get(); }

  // Throws when the font or a picture cannot be made.
  Prepared Prepare(int dpi, LayoutHost& host) const;
  // Switches form and its components over to layout; cannot fail.
  void Commit(Prepared& layout, HWND form, Components& components, LayoutHost& host) noexcept;

  // The outer size the layout rule gives the form at dpi, frame included;
  // throws when the font for it cannot be made. Needs no window.
  Size ScaledOuterSize(int dpi) const;
  // The outer size form has at the layout in use.
  Size OuterSizeNow(HWND form) const;
  // The outer size a window made for layout's DPI gets from it.
  Size OuterSizeFor(const Prepared& layout) const;

 private:
  Rect ScaledBounds(HWND form, const Components& components, int row) const;
  void LayOut(HWND form, Components& components) const noexcept;

  LayoutTable table_;
  Size client96_;
  DWORD style_, exStyle_;
  int dpi_ = kDesignDpi;
  LayoutScale scale_{kDesignTextHeight};
  mirelon::win32::OwnedFont font_;
};

}  // namespace mirelon::form::win32
