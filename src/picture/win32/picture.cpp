/*
 * Carries a picture from an embedded PNG to the screen. FromResource finds the bytes, decodes them
 * and hands the pixels to FromImage, which copies them into a DIB section and notes whether any
 * pixel is not opaque. Draw relies on that note to choose between blending and a plain copy.
 */
#include "picture/win32/picture.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "base/app_error.h"
#include "base/decimal.h"
#include "base/messages.h"
#include "picture/win32/bitmap_dc.h"

namespace mirelon::picture::win32 {

// The memory returned through bits belongs to the bitmap and goes with it. On failure the handle
// is null.
mirelon::win32::OwnedBitmap CreateDib32(int width, int height, void** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  *bits = nullptr;
  return mirelon::win32::OwnedBitmap(
      ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0));
}

Picture Picture::FromImage(const Image32& image) {
  void* bits = nullptr;
  mirelon::win32::OwnedBitmap bitmap;
  // Top-down, as Image32 keeps its rows.
  if (image.pixels.size() == std::size_t(image.width) * std::size_t(image.height))
    bitmap = CreateDib32(image.width, image.height, &bits);
  // A pixel count that does not match the size leaves bitmap null and ends here too, so the copy
  // below cannot overrun the section.
  if (!bitmap || !bits)
    throw base::AppError(base::Format(base::kCannotCreateBitmap,
                                      {base::Decimal(image.width), base::Decimal(image.height)}));
  // A 32-bit DIB row has no padding, so the pixels go across in one copy.
  std::memcpy(bits, image.pixels.data(), image.pixels.size() * sizeof image.pixels[0]);
  // One pixel is enough: 0x80400000 has alpha 0x80, so the whole picture is blended.
  const bool hasAlpha = std::any_of(image.pixels.begin(), image.pixels.end(),
                                    [](std::uint32_t pixel) { return pixel >> 24 != 0xFF; });
  return Picture(std::move(bitmap), image.width, image.height, hasAlpha);
}

std::optional<std::span<const std::uint8_t>> ResourceData(HINSTANCE instance, int id) {
  HRSRC found = ::FindResourceW(instance, MAKEINTRESOURCEW(id), RT_RCDATA);
  HGLOBAL loaded = found ? ::LoadResource(instance, found) : nullptr;  // part of the image
  const void* data = loaded ? ::LockResource(loaded) : nullptr;
  if (!data) return std::nullopt;
  // The span points into the loaded module and owns nothing; it is valid only while instance stays
  // loaded.
  return std::span(static_cast<const std::uint8_t*>(data),
                   static_cast<std::size_t>(::SizeofResource(instance, found)));
}

Picture Picture::FromResource(HINSTANCE instance, int id) {
  const auto bytes = ResourceData(instance, id);
  if (!bytes) throw base::AppError(base::Format(base::kPictureMissing, {base::Decimal(id)}));
  return FromImage(DecodePng(*bytes));
}

void Picture::Draw(HDC dc, int x, int y) const {
  const BitmapDc source(dc, bitmap_.get());
  BOOL drawn;
  if (hasAlpha_) {
    // The constant alpha of 255 leaves the pixels' own alpha in sole charge; AC_SRC_ALPHA expects
    // premultiplied colour, as Image32 holds it.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // gdi32's own: msimg32 is no DLL that Windows protects from planting.
    drawn = ::GdiAlphaBlend(dc, x, y, width_, height_, source.get(), 0, 0, width_, height_, blend);
  } else {
    drawn = ::BitBlt(dc, x, y, width_, height_, source.get(), 0, 0, SRCCOPY);
  }
  if (!drawn) throw base::AppError(base::kCannotDrawPicture);
}

}  // namespace mirelon::picture::win32
