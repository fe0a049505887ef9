// libFuzzer target: DecodePng takes any bytes without crashing, leaking or
// reading out of bounds, refuses what it cannot read with AppError only,
// and what it gives, and a resized copy of it, are well-formed premultiplied
// pictures. Run with tools/fuzz.sh png.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

#include "base/app_error.h"
#include "picture/png_image.h"

namespace {

void Require(bool ok, const char* what, const mirelon::picture::Image32& image) {
  if (ok) return;
  std::fprintf(stderr, "%s (picture %d x %d, %zu pixels)\n", what, image.width, image.height,
               image.pixels.size());
  __builtin_trap();
}

void CheckWellFormed(const mirelon::picture::Image32& image) {
  Require(image.width >= 1 && image.height >= 1 &&
              image.width <= mirelon::picture::kMaxPictureSide &&
              image.height <= mirelon::picture::kMaxPictureSide,
          "size out of range", image);
  Require(image.pixels.size() == std::size_t(image.width) * std::size_t(image.height),
          "pixel count is not width x height", image);
  for (const std::uint32_t pixel : image.pixels) {
    const std::uint32_t alpha = pixel >> 24;
    Require(
        (pixel >> 16 & 0xFF) <= alpha && (pixel >> 8 & 0xFF) <= alpha && (pixel & 0xFF) <= alpha,
        "a colour exceeds its alpha: not premultiplied", image);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mirelon::picture::Image32 image;
  try {
    image = mirelon::picture::DecodePng(std::span(data, size));
  } catch (const mirelon::base::AppError&) {
    return 0;
  }
  CheckWellFormed(image);
  // Down and up, by ratios that vary with the input.
  const int width = 1 + static_cast<int>(size % 23), height = 1 + static_cast<int>(size / 23 % 17);
  const mirelon::picture::Image32 scaled = mirelon::picture::ScaleImage(image, width, height);
  Require(scaled.width == width && scaled.height == height, "scaled to the wrong size", scaled);
  CheckWellFormed(scaled);
  Require(mirelon::picture::ScaleImage(image, image.width, image.height).pixels == image.pixels,
          "same-size scaling changed the pixels", image);
  return 0;
}
