#include "form/win32/surfaces.h"

#include <utility>

#include "form/win32/paint_scope.h"
#include "form/win32/window.h"
#include "picture/win32/bitmap_dc.h"

namespace mirelon::form::win32 {

bool Surfaces::Message(int surface, UINT message, WPARAM w, LPARAM l, LRESULT& result) {
  result = 0;
  switch (message) {
    case WM_ERASEBKGND:
      result = 1;  // painted whole in WM_PAINT
      return true;
    case WM_PAINT: {
      const PaintScope paint(host_.SurfaceWindow(surface));
      PaintFromCache(surface, paint.Dc(), paint.Area());
      host_.PaintOver(surface, paint.Dc());
      return true;
    }
    case WM_PRINTCLIENT: {
      // Themed children ask for the background behind them this way.
      const Size size = Window(host_.SurfaceWindow(surface)).ClientSize();
      PaintFromCache(surface, reinterpret_cast<HDC>(w), RECT{0, 0, size.width, size.height});
      return true;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      const HDC dc = reinterpret_cast<HDC>(w);
      const HWND child = reinterpret_cast<HWND>(l);
      ::SetTextColor(dc, LabelTextColour());
      if (host_.OnButtonFace(child)) {
        ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
        result = reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
        return true;
      }
      ::SetBkMode(dc, TRANSPARENT);
      // The surface's own background, lined up with the child's place on it.
      const Rect at = Window(child).Bounds();
      ::SetBrushOrgEx(dc, -at.left, -at.top, nullptr);
      result = reinterpret_cast<LRESULT>(Brush(surface));
      return true;
    }
    default:
      return false;
  }
}

void Surfaces::PaintFromCache(int surface, HDC dc, const RECT& area) noexcept {
  bool painted = false;
  if (HBITMAP background = Bitmap(surface)) {
    try {
      const picture::win32::BitmapDc source(dc, background);
      painted = ::BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top,
                         source.get(), area.left, area.top, SRCCOPY) != FALSE;
    } catch (...) {
      // no DC for the copy: the plain face below
    }
  }
  if (!painted) ::FillRect(dc, &area, ::GetSysColorBrush(COLOR_BTNFACE));
}

void Surfaces::Drop(std::size_t rows) noexcept {
  // Cleared in place: the vector keeps its size once it has one, so
  // nothing here allocates.
  if (caches_.size() != rows + 1) {
    try {
      caches_.resize(rows + 1);
    } catch (...) {
      caches_.clear();  // no caches at all: every surface paints plain
    }
  }
  for (Cache& cache : caches_) cache = {};
}

HBITMAP Surfaces::Bitmap(int surface) noexcept {
  const auto index = static_cast<std::size_t>(surface + 1);
  if (index >= caches_.size()) return nullptr;
  Cache& cache = caches_[index];
  if (cache.bitmap) return cache.bitmap.get();
  try {
    const Size size = Window(host_.SurfaceWindow(surface)).ClientSize();
    if (size.width <= 0 || size.height <= 0) return nullptr;
    mirelon::win32::OwnedBitmap bitmap = host_.NewBackground(size);
    if (!bitmap) return nullptr;
    {
      const picture::win32::BitmapDc dc(nullptr, bitmap.get());
      host_.PaintBackground(surface, dc.get());
    }
    cache.bitmap = std::move(bitmap);
  } catch (...) {
    return nullptr;  // not cached: the next paint tries again
  }
  return cache.bitmap.get();
}

HBRUSH Surfaces::Brush(int surface) noexcept {
  const auto index = static_cast<std::size_t>(surface + 1);
  if (index < caches_.size()) {
    Cache& cache = caches_[index];
    if (!cache.brush) {
      if (HBITMAP bitmap = Bitmap(surface)) {
        try {
          cache.brush = host_.NewBrush(bitmap);
        } catch (...) {
        }
      }
    }
    if (cache.brush) return cache.brush.get();
  }
  return ::GetSysColorBrush(COLOR_BTNFACE);
}

}  // namespace mirelon::form::win32
