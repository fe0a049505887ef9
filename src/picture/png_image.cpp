#include "picture/png_image.h"

#include <spng.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "base/app_error.h"
#include "base/messages.h"

namespace mirelon::picture {
namespace {

// Ancillary chunks (text, ICC profiles, …) are of no use to us, but the
// decoder still reads and inflates them: these bound what one file can make
// it hold, so a small file cannot ask for gigabytes.
constexpr std::size_t kMaxChunkBytes = std::size_t{1} << 20;
constexpr std::size_t kMaxChunkCacheBytes = std::size_t{8} << 20;

struct SpngContextFree {
  void operator()(spng_ctx* ctx) const noexcept { spng_ctx_free(ctx); }
};
using SpngContext = std::unique_ptr<spng_ctx, SpngContextFree>;

[[noreturn]] void ThrowDecodeError(int error) { throw PngDecodeError(error); }

void Check(int error) {
  if (error != 0) ThrowDecodeError(error);
}

// Straight R, G, B, A bytes to premultiplied 0xAARRGGBB, rounded to nearest.
std::uint32_t Premultiply(const std::uint8_t rgba[4]) {
  const std::uint32_t a = rgba[3];
  const auto timesAlpha = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return a << 24 | timesAlpha(rgba[0]) << 16 | timesAlpha(rgba[1]) << 8 | timesAlpha(rgba[2]);
}

}  // namespace

PngDecodeError::PngDecodeError(int fault)
    : AppError(fault == SPNG_EMEM ? base::kNoMemoryForPng : base::kCannotReadPng), fault_(fault) {}

Image32 DecodePng(std::span<const std::uint8_t> bytes) {
  int contextFlags = 0;
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  // Mutated inputs seldom keep their checksums; the fuzzer reads past them.
  contextFlags |= SPNG_CTX_IGNORE_ADLER32;
#endif
  SpngContext ctx(spng_ctx_new(contextFlags));
  if (!ctx) ThrowDecodeError(SPNG_EMEM);
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  Check(spng_set_crc_action(ctx.get(), SPNG_CRC_USE, SPNG_CRC_USE));
#endif
  Check(spng_set_image_limits(ctx.get(), kMaxPictureSide, kMaxPictureSide));
  Check(spng_set_chunk_limits(ctx.get(), kMaxChunkBytes, kMaxChunkCacheBytes));
  static const std::uint8_t kNoBytes = 0;  // libspng refuses a null buffer, even an empty one
  Check(spng_set_png_buffer(ctx.get(), bytes.empty() ? &kNoBytes : bytes.data(), bytes.size()));

  spng_ihdr ihdr{};
  Check(spng_get_ihdr(ctx.get(), &ihdr));
  Check(spng_decode_image(ctx.get(), nullptr, 0, SPNG_FMT_RGBA8,
                          SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE));

  Image32 image;
  image.width = static_cast<int>(ihdr.width);
  image.height = static_cast<int>(ihdr.height);
  const std::size_t width = ihdr.width;
  const std::size_t whole = width * ihdr.height;
  // The straight RGBA bytes land in the pixels' own storage and are turned
  // into premultiplied pixels in place. Storage grows with the rows that
  // actually arrive, so a file that declares a big picture but holds little
  // data costs little memory. An interlaced picture visits rows more than
  // once and out of order, hence the row number from libspng.
  std::vector<std::uint32_t>& pixels = image.pixels;
  int status = 0;
  spng_row_info row{};
  while ((status = spng_get_row_info(ctx.get(), &row)) == 0) {
    const std::size_t end = (std::size_t{row.row_num} + 1) * width;
    if (end > pixels.size()) {
      if (end > pixels.capacity())
        pixels.reserve(std::min(whole, std::max(end, 2 * pixels.capacity())));
      pixels.resize(end);
    }
    status = spng_decode_row(ctx.get(), pixels.data() + row.row_num * width,
                             width * sizeof(std::uint32_t));
    if (status != 0) break;
  }
  if (status != SPNG_EOI) ThrowDecodeError(status);
  // The chunks after the image, up to IEND: a file cut short fails here.
  Check(spng_decode_chunks(ctx.get()));
  pixels.resize(whole);

  for (std::uint32_t& pixel : pixels) {
    std::uint8_t rgba[4];
    std::memcpy(rgba, &pixel, sizeof rgba);
    pixel = Premultiply(rgba);
  }
  return image;
}

void KeyOutColour(Image32& image, std::uint32_t rgb) {
  const std::uint32_t opaque = 0xFF000000u | (rgb & 0xFFFFFFu);
  std::replace(image.pixels.begin(), image.pixels.end(), opaque, std::uint32_t{0});
}

}  // namespace mirelon::picture
