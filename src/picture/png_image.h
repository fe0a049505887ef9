#pragma once
// The program's pictures in memory, between the PNG file and the screen:
// decoding, the colour key of pictures drawn on magenta, and resizing. The
// pixel layout is the one a 32-bit GDI DIB section takes as it is, so the
// Win32 side copies rows and nothing else.
#include <cstdint>
#include <span>
#include <vector>

#include "base/app_error.h"

namespace mirelon::picture {

// Top-down rows, width * height pixels of 0xAARRGGBB with the colour
// premultiplied by alpha (in memory on little-endian: B, G, R, A).
struct Image32 {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// The widest and tallest picture DecodePng accepts.
inline constexpr int kMaxPictureSide = 4096;

// What DecodePng throws: the user's message says in Japanese what failed;
// the decoder's own code, whose text is English, stays out of it.
class PngDecodeError final : public base::AppError {
 public:
  explicit PngDecodeError(int fault);
  int Fault() const noexcept { return fault_; }  // libspng's error code

 private:
  int fault_;
};

// Any PNG (every colour type and bit depth, interlaced or not, with tRNS
// transparency applied; gamma is not applied). A corrupt, truncated or
// oversized file, or anything that is not a PNG, throws PngDecodeError.
Image32 DecodePng(std::span<const std::uint8_t> bytes);

// Every fully opaque pixel of exactly the colour rgb (0xRRGGBB) becomes fully
// transparent.
void KeyOutColour(Image32& image, std::uint32_t rgb);

// Resamples to width x height by area averaging: each new pixel is the mean
// of the old pixels under it, each weighted by the area it covers. An
// unchanged size copies the pixels exactly; a width or height below 1 gives
// an empty image.
Image32 ScaleImage(const Image32& image, int width, int height);

}  // namespace mirelon::picture
