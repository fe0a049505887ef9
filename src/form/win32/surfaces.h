#pragma once
// The surfaces of a form: its client area (surface kNoParent), its pages
// and its group boxes (surface: their row). Each paints from a cached
// picture of its background, made by the form's SurfacePainter, and hands
// that background to its transparent children as a brush. Painting never
// fails and never shows a box: what cannot be made is left out, and the
// surface shows the plain button face instead.
#include <windows.h>

#include <cstddef>
#include <vector>

#include "form/layout.h"
#include "win32/unique_handle.h"

namespace mirelon::form::win32 {

// The colour the labels' text is drawn in: the system's text colour.
inline COLORREF LabelTextColour() { return ::GetSysColor(COLOR_WINDOWTEXT); }

// What the surfaces ask of their form.
class SurfaceHost {
 public:
  // The window of a surface.
  virtual HWND SurfaceWindow(int surface) const = 0;
  // Whether a child is drawn on the button face rather than transparent
  // over its surface.
  virtual bool OnButtonFace(HWND child) const = 0;
  // Whether the picture of an image row is drawn on its surface.
  virtual bool PictureShown(int row) const = 0;
  // A surface's background, painted into dc; throws when a picture cannot
  // be drawn.
  virtual void PaintBackground(int surface, HDC dc) = 0;
  // Drawn over a surface's background as it is painted.
  virtual void PaintOver(int surface, HDC dc) noexcept = 0;
  // What a background is kept in, and the brush made of it; none when the
  // system has no room for them.
  virtual mirelon::win32::OwnedBitmap NewBackground(Size size) = 0;
  virtual mirelon::win32::OwnedBrush NewBrush(HBITMAP background) = 0;

 protected:
  ~SurfaceHost() = default;
};

class Surfaces {
 public:
  explicit Surfaces(SurfaceHost& host) : host_(host) {}

  // The messages a surface paints or colours with (WM_ERASEBKGND, WM_PAINT,
  // WM_PRINTCLIENT and its children's WM_CTLCOLORSTATIC and WM_CTLCOLORBTN);
  // false for any other.
  bool Message(int surface, UINT message, WPARAM w, LPARAM l, LRESULT& result);
  // Every cached background goes, to be made again when next asked for, for
  // a form of rows rows. Allocates nothing once it has run.
  void Drop(std::size_t rows) noexcept;

 private:
  struct Cache {
    mirelon::win32::OwnedBitmap bitmap;  // the surface's background as painted
    mirelon::win32::OwnedBrush brush;    // a pattern of it, for transparent children
  };

  void PaintFromCache(int surface, HDC dc, const RECT& area) noexcept;
  HBITMAP Bitmap(int surface) noexcept;
  HBRUSH Brush(int surface) noexcept;

  SurfaceHost& host_;
  std::vector<Cache> caches_;  // index surface + 1
};

}  // namespace mirelon::form::win32
