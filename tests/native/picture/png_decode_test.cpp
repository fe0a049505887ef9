/*
 * Checks picture::DecodePng against small PNG files built in memory, using libspng's own error
 * codes as the expected faults. The fixture helpers turn a header and raw samples into file bytes,
 * the decoder turns those into 32-bit pixels with alpha in the top byte, and the tests compare the
 * pixels exactly. Files meant to fail go through DecodeError, which turns the exception into a
 * number a table can hold. The tests share no state, so each can run alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/app_error.h"
#include "base/messages.h"
#include "picture/png_image.h"
#include "png_fixture.h"

namespace mirelon {
namespace {

using tests::Bytes;

// The value initialisation leaves the compression and filter methods at 0, the one value the PNG
// standard defines for each.
spng_ihdr Header(std::uint32_t width, std::uint32_t height, std::uint8_t depth,
                 std::uint8_t colourType, std::uint8_t interlace = 0) {
  spng_ihdr ihdr{};
  ihdr.width = width;
  ihdr.height = height;
  ihdr.bit_depth = depth;
  ihdr.color_type = colourType;
  ihdr.interlace_method = interlace;
  return ihdr;
}

// The decoder's fault, with the message the user is shown checked for it.
int DecodeError(const Bytes& png) {
  try {
    picture::DecodePng(png);
  } catch (const picture::PngDecodeError& e) {
    // Running out of memory has a message of its own; each other fault must show the general one.
    EXPECT_EQ(e.Message(), e.Fault() == SPNG_EMEM ? base::kNoMemoryForPng : base::kCannotReadPng);
    return e.Fault();
  }
  // 0 is libspng's success code, so a broken file that decodes after all matches none of the
  // expected faults.
  return 0;  // decoded
}

struct DecodeCase {
  const char* name;
  Bytes png;
  std::vector<std::uint32_t> pixels;  // one row
};

// A picture one row high.
Bytes Row(std::uint32_t width, std::uint8_t depth, std::uint8_t colourType, const Bytes& samples,
          const spng_plte* plte = nullptr, const spng_trns* trns = nullptr) {
  return tests::EncodePng(Header(width, 1, depth, colourType), samples, plte, trns);
}

spng_plte Palette(std::initializer_list<spng_plte_entry> entries) {
  spng_plte plte{};
  // n_entries starts at 0 and serves as both the next free slot and the final count.
  for (const spng_plte_entry& entry : entries) plte.entries[plte.n_entries++] = entry;
  return plte;
}

std::vector<DecodeCase> DecodeCases() {
  spng_trns paletteAlpha{};
  paletteAlpha.n_type3_entries = 3;  // index 3 has none: opaque
  paletteAlpha.type3_alpha[0] = 255;
  paletteAlpha.type3_alpha[1] = 0;
  paletteAlpha.type3_alpha[2] = 128;
  const spng_plte plte = Palette({{0, 0, 255, 0}, {255, 0, 0, 0}, {0, 255, 0, 0}, {16, 32, 48, 0}});
  spng_trns greyKey{};
  greyKey.gray = 127;
  spng_trns rgbKey{};
  rgbKey.red = 1, rgbKey.green = 2, rgbKey.blue = 3;
  // Expected pixels are 0xAARRGGBB with the colours multiplied by alpha. In rgba8, 200 at alpha
  // 128 gives 200 * 128 / 255 = 100.4, so 0x64, while 1 gives 0.502 and becomes 1, where cutting
  // off the fraction would give 0. Samples below 8 bits are packed from the high end: the palette
  // byte holds indexes 0, 1, 2 and 3 in that order. A pixel equal to the colour key comes out as
  // all zeros.
  return {
      {"rgb8",
       Row(2, 8, SPNG_COLOR_TYPE_TRUECOLOR, {255, 0, 0, 1, 2, 3}),
       {0xFFFF0000, 0xFF010203}},
      {"rgb8_with_colour_key",
       Row(2, 8, SPNG_COLOR_TYPE_TRUECOLOR, {1, 2, 3, 1, 2, 4}, nullptr, &rgbKey),
       {0x00000000, 0xFF010204}},
      // Straight alpha becomes premultiplied, rounded to nearest.
      {"rgba8",
       Row(4, 8, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA,
           {255, 255, 255, 255, 200, 100, 50, 128, 10, 20, 30, 0, 255, 128, 1, 128}),
       {0xFFFFFFFF, 0x80643219, 0x00000000, 0x80804001}},
      // 16-bit samples that are exact multiples of 257, so 8 bits hold them whole.
      {"rgba16",
       Row(2, 16, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA,
           {0xFF, 0xFF, 0x80, 0x80, 0x01, 0x01, 0xFF, 0xFF,  //
            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0x80}),
       {0xFFFF8001, 0x80808080}},
      {"palette2_with_alpha",
       Row(4, 2, SPNG_COLOR_TYPE_INDEXED, {0b00'01'10'11}, &plte, &paletteAlpha),
       {0xFF0000FF, 0x00000000, 0x80008000, 0xFF102030}},
      {"grey8",
       Row(3, 8, SPNG_COLOR_TYPE_GRAYSCALE, {0, 127, 255}),
       {0xFF000000, 0xFF7F7F7F, 0xFFFFFFFF}},
      {"grey1",
       Row(5, 1, SPNG_COLOR_TYPE_GRAYSCALE, {0b1011'0000}),
       {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000}},
      {"grey8_with_colour_key",
       Row(2, 8, SPNG_COLOR_TYPE_GRAYSCALE, {127, 128}, nullptr, &greyKey),
       {0x00000000, 0xFF808080}},
      {"grey_alpha8",
       Row(2, 8, SPNG_COLOR_TYPE_GRAYSCALE_ALPHA, {200, 128, 9, 255}),
       {0x80646464, 0xFF090909}},
  };
}

TEST(DecodePng, EveryColourTypeGivesPremultipliedPixels) {
  for (const DecodeCase& c : DecodeCases()) {
    SCOPED_TRACE(c.name);
    const picture::Image32 image = picture::DecodePng(c.png);
    // The cases are one row high, so the number of expected pixels is also the width.
    EXPECT_EQ(image.width, static_cast<int>(c.pixels.size()));
    EXPECT_EQ(image.height, 1);
    EXPECT_EQ(image.pixels, c.pixels);
  }
}

TEST(DecodePng, InterlacedPictureComesOutWholeAndInPlace) {
  // 11 x 9 reaches all seven passes, and most rows get pixels from several.
  const int width = 11, height = 9;
  Bytes samples;
  std::vector<std::uint32_t> expected;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The largest values are 230, 232 and 138, so nothing wraps in a byte. Red fixes the column
      // and green the row, so a pixel put in the wrong place cannot match by chance.
      const auto r = static_cast<std::uint8_t>(x * 23), g = static_cast<std::uint8_t>(y * 29),
                 b = static_cast<std::uint8_t>(x + 16 * y);
      samples.insert(samples.end(), {r, g, b});
      expected.push_back(0xFF000000u | r << 16 | g << 8 | b);
    }
  // The samples go in as plain rows and the final 1 asks for interlacing, so the decoder has to
  // bring the passes back into row order.
  const picture::Image32 image = picture::DecodePng(
      tests::EncodePng(Header(width, height, 8, SPNG_COLOR_TYPE_TRUECOLOR, 1), samples));
  EXPECT_EQ(image.width, width);
  EXPECT_EQ(image.height, height);
  EXPECT_EQ(image.pixels, expected);
}

// Each broken file is checked for the fault it was made to show, so a
// fixture that fails for some other reason cannot pass unnoticed.
TEST(DecodePng, BrokenFilesThrowAppErrorNamingTheFault) {
  const Bytes good =
      tests::EncodePng(Header(3, 2, 8, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA), Bytes(24, 0x55));
  // The untouched file has to decode first, or the faults below would prove nothing about the
  // changes made to it.
  ASSERT_EQ(picture::DecodePng(good).pixels.size(), 6u);
  const std::size_t ihdr = tests::FindChunk(good, "IHDR");
  const std::size_t idat = tests::FindChunk(good, "IDAT");
  // The IDAT checksum is the four bytes just before IEND, since the one chunk follows the other
  // directly.
  const std::size_t idatCrc = tests::FindChunk(good, "IEND") - 4;
  const auto cut = [&](std::size_t size) {
    return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
  };
  // Flips the lowest bit of one byte. With fixCrc the chunk's checksum is made right again, so the
  // decoder gets past it and has to object to the content itself.
  const auto changed = [&](std::size_t at, bool fixCrc) {
    Bytes png = good;
    png.at(at) ^= 0x01;
    if (fixCrc) tests::FixCrc(png, at < idat ? ihdr : idat);
    return png;
  };
  Bytes notPng(64, 0);  // long enough to be judged by its signature
  std::copy_n("GIF89a", 6, notPng.begin());
  // Offsets count from a chunk's length field: 4 bytes of length, 4 of type, then the data. IHDR
  // has 13 data bytes, so ihdr + 8 + 13 is its checksum and ihdr + 8 + 10 its compression method.
  // An empty IEND takes 12 bytes. PNG filters run from 0 to 4, which makes 5 invalid, and a 1 x 3
  // grey picture needs 6 scanline bytes where only 2 are given.
  const struct {
    const char* name;
    Bytes png;
    int fault;
  } cases[] = {
      {"empty", {}, SPNG_IO_EOF},
      {"not a PNG", notPng, SPNG_ESIGNATURE},
      {"signature only", cut(8), SPNG_IO_EOF},
      {"cut inside IHDR", cut(ihdr + 12), SPNG_IO_EOF},
      {"cut inside IDAT", cut(idat + 10), SPNG_IO_EOF},
      {"no IEND", cut(good.size() - 12), SPNG_IO_EOF},
      {"IHDR CRC wrong", changed(ihdr + 8 + 13, false), SPNG_ECHUNK_CRC},
      {"IDAT CRC wrong", changed(idatCrc, false), SPNG_ECHUNK_CRC},
      {"IDAT data changed, CRC kept", changed(idat + 10, false), SPNG_EIDAT_STREAM},
      {"zlib header broken", changed(idat + 8, true), SPNG_EIDAT_STREAM},
      {"compression method 1", changed(ihdr + 8 + 10, true), SPNG_ECOMPRESSION_METHOD},
      {"filter type 5", tests::HandMadePng(Header(1, 1, 8, SPNG_COLOR_TYPE_GRAYSCALE), {5, 0}),
       SPNG_EFILTER},
      {"rows missing", tests::HandMadePng(Header(1, 3, 8, SPNG_COLOR_TYPE_GRAYSCALE), {0, 7}),
       SPNG_EIDAT_TOO_SHORT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeError(c.png), c.fault);
  }
}

TEST(DecodePng, RefusesWhatWouldTakeTooMuchMemory) {
  // One byte per pixel; the product is taken as size_t so that it is not cut to 32 bits first.
  const auto grey = [](std::uint32_t width, std::uint32_t height) {
    return tests::EncodePng(Header(width, height, 8, SPNG_COLOR_TYPE_GRAYSCALE),
                            Bytes(std::size_t{width} * height, 0x40));
  };
  EXPECT_EQ(DecodeError(grey(picture::kMaxPictureSide + 1, 1)), SPNG_EUSER_WIDTH);
  EXPECT_EQ(DecodeError(grey(1, picture::kMaxPictureSide + 1)), SPNG_EUSER_HEIGHT);
  // A header that asks for 64 G pixels, followed by one row's worth of data.
  EXPECT_EQ(DecodeError(tests::HandMadePng(Header(0x40000, 0x40000, 8, SPNG_COLOR_TYPE_GRAYSCALE),
                                           Bytes(0x40001, 0))),
            SPNG_EUSER_WIDTH);
  // A 4 KiB comment that inflates to 4 MiB.
  Bytes comment = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 0};
  // The two zeros above end the keyword and choose compression method 0; in a zTXt chunk a zlib
  // stream comes next.
  const Bytes deflated = tests::Deflate(Bytes(4 << 20, 'a'));
  comment.insert(comment.end(), deflated.begin(), deflated.end());
  Bytes bomb = grey(2, 2);
  const Bytes ztxt = tests::Chunk("zTXt", comment);
  // FindChunk gives the start of IDAT's length field, so the comment lands between two whole
  // chunks and is met before the pixel data.
  bomb.insert(bomb.begin() + static_cast<std::ptrdiff_t>(tests::FindChunk(bomb, "IDAT")),
              ztxt.begin(), ztxt.end());
  EXPECT_EQ(DecodeError(bomb), SPNG_ECHUNK_LIMITS);

  // The limit itself is still allowed, in both directions; only one pixel more is refused.
  const picture::Image32 widest = picture::DecodePng(grey(picture::kMaxPictureSide, 1));
  EXPECT_EQ(widest.width, picture::kMaxPictureSide);
  EXPECT_EQ(widest.pixels, std::vector<std::uint32_t>(picture::kMaxPictureSide, 0xFF404040));
  EXPECT_EQ(picture::DecodePng(grey(1, picture::kMaxPictureSide)).height, picture::kMaxPictureSide);
}

}  // namespace
}  // namespace mirelon
