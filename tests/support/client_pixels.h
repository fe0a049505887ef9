#pragma once
// What a window shows, for tests that look at it.
#include <windows.h>

#include <cstdint>
#include <map>
#include <vector>

#include "win32/unique_handle.h"

namespace mirelon::tests {

// A window's client area read back pixel by pixel: as it paints it (its
// own surface alone), or as it is shown, with its children.
class ClientPixels {
 public:
  enum Source { kPainted, kShown };
  explicit ClientPixels(HWND hwnd, Source source = kPainted);
  COLORREF At(int x, int y) const;
  // The colours of a child window's rectangle inside the client area,
  // with their pixel counts.
  std::map<COLORREF, int> ColoursOf(HWND child) const;
  // Every pixel, row by row from the top, as 0x00RRGGBB.
  std::vector<std::uint32_t> All() const;

 private:
  HWND hwnd_;
  mirelon::win32::OwnedBitmap bitmap_;
  const std::uint32_t* bits_ = nullptr;
  int width_ = 0, height_ = 0;
};

}  // namespace mirelon::tests
