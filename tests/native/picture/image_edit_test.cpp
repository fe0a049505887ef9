/*
 * Checks keying out a colour and scaling on images whose pixels are 32-bit values, alpha in the
 * top byte, stored row by row. KeyOutColour changes the image it is given, so each key starts from
 * a fresh copy, while ScaleImage returns a new image.
 */
#include <gtest/gtest.h>

#include "picture/png_image.h"

namespace mirelon {
namespace {

using Pixels = std::vector<std::uint32_t>;

TEST(KeyOutColour, OnlyExactlyTheOpaqueKeyColourBecomesTransparent) {
  // The near misses are 0x80800080, which is not opaque, and 0xFFFE00FF, which is one step off in
  // red.
  const Pixels pixels = {0xFFFF00FF, 0x80800080, 0xFFFE00FF, 0xFF00FF00, 0x00000000, 0xFFFF00FF};
  picture::Image32 magenta{3, 2, pixels};
  picture::KeyOutColour(magenta, 0xFF00FF);
  EXPECT_EQ(magenta.pixels, (Pixels{0, 0x80800080, 0xFFFE00FF, 0xFF00FF00, 0, 0}));

  picture::Image32 green{3, 2, pixels};
  picture::KeyOutColour(green, 0x00FF00);
  EXPECT_EQ(green.pixels, (Pixels{0xFFFF00FF, 0x80800080, 0xFFFE00FF, 0, 0, 0xFFFF00FF}));
}

TEST(ScaleImage, SameSizeIsAnExactCopy) {
  // Values such as 1 have colour bits but no alpha; a copy has to keep them too.
  const picture::Image32 image{3, 2, {1, 0x80FF0000, 3, 0xFF123456, 0, 0x7F7F0000}};
  const picture::Image32 same = picture::ScaleImage(image, 3, 2);
  EXPECT_EQ(same.width, 3);
  EXPECT_EQ(same.height, 2);
  EXPECT_EQ(same.pixels, image.pixels);
}

// Each byte is averaged by itself. In "halve", alpha is 510 / 4 = 127.5, rounded to 0x80, and red
// is 255 / 4 = 63.75, rounded to 0x40. In "three to two", 0x5A / 3 = 30 gives 0x1E.
TEST(ScaleImage, AveragesTheAreaUnderEachNewPixel) {
  const struct {
    const char* name;
    picture::Image32 from;
    int width, height;
    Pixels want;
  } cases[] = {
      // 2:1 both ways: the mean of each 2 x 2 block, halves rounded up.
      {"halve",
       {4,
        2,
        {0xFFFF0000, 0xFF0000FF, 0xFF102030, 0xFF102030,  //
         0x00000000, 0x00000000, 0xFF304050, 0xFF304050}},
       2,
       1,
       {0x80400040, 0xFF203040}},
      // 3 to 2: each new pixel has two thirds of one old pixel and one third of the next.
      {"three to two",
       {3, 1, {0x00000000, 0x5A5A5A5A, 0xFFFFFFFF}},  //
       2,
       1,
       {0x1E1E1E1E, 0xC8C8C8C8}},
      {"two to three",
       {2, 1, {0xFFFFFFFF, 0x00000000}},  //
       3,
       1,
       {0xFFFFFFFF, 0x80808080, 0x00000000}},
      {"double",
       {2, 1, {0xFF010203, 0x40404040}},  //
       4,
       2,
       {0xFF010203, 0xFF010203, 0x40404040, 0x40404040,  //
        0xFF010203, 0xFF010203, 0x40404040, 0x40404040}},
      {"one column",
       {1, 4, {0xFF000000, 0xFF0000FF, 0xFF00FF00, 0xFF00FFFF}},  //
       1,
       2,
       {0xFF000080, 0xFF00FF80}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const picture::Image32 scaled = picture::ScaleImage(c.from, c.width, c.height);
    EXPECT_EQ(scaled.width, c.width);
    EXPECT_EQ(scaled.height, c.height);
    EXPECT_EQ(scaled.pixels, c.want);
  }
}

// Rounding must not drift when the weights are uneven, as from 37 to 36 columns, or when 851
// pixels become one.
TEST(ScaleImage, OneColourStaysThatColourAtAnyRatio) {
  const picture::Image32 flat{37, 23, Pixels(std::size_t{37} * 23, 0x80402010)};
  for (const auto& [width, height] : {std::pair{5, 7}, {36, 22}, {38, 24}, {100, 3}, {1, 1}}) {
    const picture::Image32 scaled = picture::ScaleImage(flat, width, height);
    EXPECT_EQ(scaled.pixels, Pixels(std::size_t(width) * height, 0x80402010))
        << width << " x " << height;
  }
}

TEST(ScaleImage, NoSizeGivesNoPixelsAndNoPixelsGiveTransparency) {
  const picture::Image32 image{2, 2, Pixels(4, 0xFFFFFFFF)};
  for (const auto& [width, height] : {std::pair{0, 5}, {5, 0}, {-1, 3}}) {
    const picture::Image32 none = picture::ScaleImage(image, width, height);
    EXPECT_TRUE(none.pixels.empty());
    // At least one side has to be 0, even when -1 was asked for.
    EXPECT_EQ(none.width * none.height, 0);
  }
  const picture::Image32 blank = picture::ScaleImage(picture::Image32{}, 2, 3);
  // An empty source still gives the size asked for: 2 x 3 = 6 pixels, all zero.
  EXPECT_EQ(blank.pixels, Pixels(6, 0));
}

}  // namespace
}  // namespace mirelon
