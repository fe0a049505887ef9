#pragma once
// What a surface's background shows: the themed body of a page, the frame
// and caption of a group box over what lies behind it, or the button face of
// the form; then the pictures that lie on it. Without visual styles the
// classic drawings stand in for the themed ones. Made for one painting, in
// the form's font and scale as they are then.
#include <windows.h>

#include "form/layout.h"
#include "form/layout_table.h"
#include "form/win32/components.h"
#include "form/win32/surfaces.h"

namespace mirelon::form::win32 {

class SurfacePainter {
 public:
  SurfacePainter(LayoutTable table, const Components& components, const SurfaceHost& host,
                 HFONT font, const LayoutScale& scale)
      : table_(table), components_(components), host_(host), font_(font), scale_(scale) {}

  // Paints surface's background onto dc; throws when a picture cannot be drawn.
  void Paint(int surface, HDC dc) const;

 private:
  void PaintGroupBox(int surface, HDC dc, HWND hwnd, const Size& size) const;

  LayoutTable table_;
  const Components& components_;
  const SurfaceHost& host_;
  HFONT font_;
  const LayoutScale& scale_;
};

}  // namespace mirelon::form::win32
