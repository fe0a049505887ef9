#pragma once
// A picture ready for the screen: a 32-bit top-down DIB section holding
// premultiplied pixels, which is what GdiAlphaBlend wants. Windows and dialogs
// own their pictures as Picture objects and draw them in their paint code.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "picture/png_image.h"
#include "win32/unique_handle.h"

namespace mirelon::picture::win32 {

// A 32-bit top-down DIB section of width x height, its pixels (0xAARRGGBB,
// rows without padding) at *bits; none when the system cannot make it.
mirelon::win32::OwnedBitmap CreateDib32(int width, int height, void** bits);

// The bytes of an RT_RCDATA resource of instance; nothing when there is none.
std::optional<std::span<const std::uint8_t>> ResourceData(HINSTANCE instance, int id);

class Picture {
 public:
  // Throws AppError when the system cannot make the bitmap (an empty image
  // included).
  static Picture FromImage(const Image32& image);
  // A PNG stored as an RT_RCDATA resource of `instance`. A missing resource
  // or a broken picture throws AppError.
  static Picture FromResource(HINSTANCE instance, int id);

  int Width() const noexcept { return width_; }
  int Height() const noexcept { return height_; }
  // Whether any pixel is less than opaque.
  bool HasAlpha() const noexcept { return hasAlpha_; }

  // Draws the picture with its top left at (x, y): blended over what is
  // there when it has transparency, copied otherwise. Throws AppError when
  // the system cannot draw it.
  void Draw(HDC dc, int x, int y) const;

 private:
  Picture(mirelon::win32::OwnedBitmap bitmap, int width, int height, bool hasAlpha) noexcept
      : bitmap_(std::move(bitmap)), width_(width), height_(height), hasAlpha_(hasAlpha) {}

  mirelon::win32::OwnedBitmap bitmap_;
  int width_;
  int height_;
  bool hasAlpha_;
};

}  // namespace mirelon::picture::win32
