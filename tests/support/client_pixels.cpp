/*
 * Copies a window's client area into a 32-bit bitmap once, in the constructor, and answers later
 * queries from that memory, so later changes in the window do not show. The window either paints
 * itself into the bitmap or has its shown pixels blitted there. GDI may batch drawing, so the
 * constructor flushes it before the bits are read directly.
 */
#include "support/client_pixels.h"

#include <algorithm>

#include "picture/win32/bitmap_dc.h"
#include "picture/win32/picture.h"

namespace mirelon::tests {

ClientPixels::ClientPixels(HWND hwnd, Source source) : hwnd_(hwnd) {
  RECT client;
  ::GetClientRect(hwnd, &client);
  width_ = client.right;
  height_ = client.bottom;
  void* bits = nullptr;
  bitmap_ = picture::win32::CreateDib32(width_, height_, &bits);
  bits_ = static_cast<const std::uint32_t*>(bits);
  const picture::win32::BitmapDc dc(nullptr, bitmap_.get());
  if (source == kPainted) {
    ::SendMessageW(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT);
  } else {
    const HDC shown = ::GetDCEx(hwnd, nullptr, DCX_CACHE);  // children not clipped out
    ::BitBlt(dc.get(), 0, 0, width_, height_, shown, 0, 0, SRCCOPY);
    ::ReleaseDC(hwnd, shown);
  }
  ::GdiFlush();
}

COLORREF ClientPixels::At(int x, int y) const {
  // Nothing checks the range: x must be below width_ and y below height_, neither negative.
  const std::uint32_t p = bits_[y * width_ + x];  // 0x00RRGGBB
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

std::map<COLORREF, int> ClientPixels::ColoursOf(HWND child) const {
  RECT r;
  ::GetWindowRect(child, &r);
  ::MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
  std::map<COLORREF, int> colours;
  // Clipped to the bitmap, so a child wholly outside the client area gives an empty map.
  for (int y = std::max(0L, r.top); y < std::min<LONG>(height_, r.bottom); ++y)
    for (int x = std::max(0L, r.left); x < std::min<LONG>(width_, r.right); ++x)
      ++colours[At(x, y)];
  return colours;
}

std::vector<std::uint32_t> ClientPixels::All() const {
  return std::vector<std::uint32_t>(bits_, bits_ + width_ * height_);
}

}  // namespace mirelon::tests
