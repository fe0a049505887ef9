// The surfaces of a form (its client area, its pages and group boxes): each
// paints from a cached picture of its background, and hands that background
// to its transparent children as a brush. Painting never fails and never
// shows a box: what cannot be made is left out, and the surface shows the
// plain button face instead.
#include <windows.h>
#include <commctrl.h>

#include "form/win32/form.h"
#include "form/win32/form_parts.h"
#include "form/win32/paint_scope.h"
#include "form/win32/window.h"
#include "picture/win32/bitmap_dc.h"

namespace mirelon::form::win32 {

LRESULT Form::SurfaceMessage(int surface, UINT message, WPARAM w, LPARAM l, bool& handled) {
  handled = true;
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // painted whole in WM_PAINT
    case WM_PAINT: {
      const PaintScope paint(SurfaceWindow(surface));
      PaintFromCache(surface, paint.Dc(), paint.Area());
      PaintOverSurface(surface, paint.Dc());
      return 0;
    }
    case WM_PRINTCLIENT: {
      // Themed children ask for the background behind them this way.
      const Size size = Window(SurfaceWindow(surface)).ClientSize();
      PaintFromCache(surface, reinterpret_cast<HDC>(w), RECT{0, 0, size.width, size.height});
      return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      const HDC dc = reinterpret_cast<HDC>(w);
      const HWND child = reinterpret_cast<HWND>(l);
      const int row = RowOf(child);
      ::SetTextColor(dc, LabelTextColour());
      if (row >= 0 && table_[static_cast<std::size_t>(row)].kind == Kind::Label &&
          !TransparentLabel(row)) {
        ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
      }
      ::SetBkMode(dc, TRANSPARENT);
      // The surface's own background, lined up with the child's place on it.
      const Rect at = Window(child).Bounds();
      ::SetBrushOrgEx(dc, -at.left, -at.top, nullptr);
      return reinterpret_cast<LRESULT>(SurfaceBrush(surface));
    }
    case WM_COMMAND:
      if (l != 0) {
        const int row = RowOf(reinterpret_cast<HWND>(l));
        if (row >= 0) OnControlCommand(row, HIWORD(w));
        return 0;
      }
      break;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(l);
      if (header->code == TCN_SELCHANGE && RowOf(header->hwndFrom) == PageControlRow()) {
        ShowSelectedPage();
        return 0;
      }
      break;
    }
    default:
      break;
  }
  handled = false;
  return 0;
}

void Form::PaintFromCache(int surface, HDC dc, const RECT& area) noexcept {
  bool painted = false;
  if (HBITMAP background = SurfaceBitmap(surface)) {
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

HWND Form::SurfaceWindow(int surface) const {
  return surface == kNoParent ? Handle() : Control(surface);
}

void Form::DropSurfaceCaches() noexcept {
  // Cleared in place: the vector keeps its size once it has one, so
  // nothing here allocates.
  if (surfaces_.size() != table_.size() + 1) {
    try {
      surfaces_.resize(table_.size() + 1);
    } catch (...) {
      surfaces_.clear();  // no caches at all: every surface paints plain
    }
  }
  for (SurfaceCache& cache : surfaces_) cache = {};
  for (std::size_t row = 0; row < components_.size(); ++row)
    if (components_[row].panel) ::InvalidateRect(Control(static_cast<int>(row)), nullptr, TRUE);
}

HBITMAP Form::SurfaceBitmap(int surface) noexcept {
  const auto index = static_cast<std::size_t>(surface + 1);
  if (index >= surfaces_.size()) return nullptr;
  SurfaceCache& cache = surfaces_[index];
  if (cache.bitmap) return cache.bitmap.get();
  try {
    const Size size = Window(SurfaceWindow(surface)).ClientSize();
    if (size.width <= 0 || size.height <= 0) return nullptr;
    mirelon::win32::OwnedBitmap bitmap = CreateSurfaceBitmap(size);
    if (!bitmap) return nullptr;
    {
      const picture::win32::BitmapDc dc(nullptr, bitmap.get());
      PaintSurface(surface, dc.get());
    }
    cache.bitmap = std::move(bitmap);
  } catch (...) {
    return nullptr;  // not cached: the next paint tries again
  }
  return cache.bitmap.get();
}

HBRUSH Form::SurfaceBrush(int surface) noexcept {
  const auto index = static_cast<std::size_t>(surface + 1);
  if (index < surfaces_.size()) {
    SurfaceCache& cache = surfaces_[index];
    if (!cache.brush) {
      if (HBITMAP bitmap = SurfaceBitmap(surface)) {
        try {
          cache.brush = CreateSurfaceBrush(bitmap);
        } catch (...) {
        }
      }
    }
    if (cache.brush) return cache.brush.get();
  }
  return ::GetSysColorBrush(COLOR_BTNFACE);
}

}  // namespace mirelon::form::win32
