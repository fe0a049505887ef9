#include "form/layout.h"

#include <gtest/gtest.h>

namespace mirelon::form {
namespace {

// Tahoma 8 point measures a text height of 13 at 96 DPI, 16 at 120 and 19 at
// 144: the heights the windows really see on those screens.
TEST(LayoutRule, FontHeightFollowsTheScreen) {
  EXPECT_EQ(FontHeightForDpi(8, 96), -11);
  EXPECT_EQ(FontHeightForDpi(8, 120), -13);
  EXPECT_EQ(FontHeightForDpi(8, 144), -16);
  EXPECT_EQ(FontHeightForDpi(8, 192), -21);
}

TEST(LayoutRule, NothingMovesAtTheDesignedTextHeight) {
  const LayoutScale scale(kDesignTextHeight);
  EXPECT_TRUE(scale.Identity());
  for (const Rect r : {Rect{0, 0, 318, 173}, Rect{240, 18, 39, 25}, Rect{-7, 3, 1, 0}})
    EXPECT_EQ(scale.Scale(r), r);
}

TEST(LayoutRule, PositionsAndSizesScaleByTextHeightOver13) {
  struct Case {
    int textHeight;
    Rect designed, expected;
  } cases[] = {
      // 120 DPI: 16/13. The folder button lines up with its group box's edge.
      {16, {240, 18, 39, 25}, {295, 22, 48, 31}},
      {16, {60, 181, 90, 23}, {74, 223, 111, 28}},
      // 144 DPI: 19/13.
      {19, {240, 18, 39, 25}, {351, 26, 57, 37}},
      {19, {10, 26, 287, 52}, {15, 38, 419, 76}},
      {19, {0, 0, 318, 173}, {0, 0, 465, 253}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.textHeight);
    EXPECT_EQ(LayoutScale(c.textHeight).Scale(c.designed), c.expected);
  }
  EXPECT_EQ(LayoutScale(19).Scale(Size{318, 212}), (Size{465, 310}));
  EXPECT_EQ(LayoutScale(16).Scale(Size{180, 65}), (Size{222, 80}));
}

TEST(LayoutRule, SizesScaleByEdgesSoNeighboursStayTouching) {
  // Two components side by side at 96 DPI: 10..37 and 37..64.
  const Rect left{10, 0, 27, 10}, right{37, 0, 27, 10};
  for (int textHeight = 13; textHeight <= 40; ++textHeight) {
    const LayoutScale scale(textHeight);
    EXPECT_EQ(scale.Scale(left).Right(), scale.Scale(right).left) << textHeight;
  }
}

TEST(DialogPlacement, CentredOnTheOwnerButNeverOffTheDesktopsTopLeft) {
  const Size dialog{324, 237};
  // The owner in the middle of the screen: centred on it by outer sizes.
  EXPECT_EQ(CentredOn({400, 300, 186, 94}, dialog, {0, 0}), (Point{331, 229}));
  // The owner at the top-left corner (a first start): the dialog there too.
  EXPECT_EQ(CentredOn({0, 0, 186, 94}, dialog, {0, 0}), (Point{0, 0}));
  // A desktop that starts left of the primary screen.
  EXPECT_EQ(CentredOn({-1200, 10, 186, 94}, dialog, {-1280, 0}), (Point{-1269, 0}));
}

}  // namespace
}  // namespace mirelon::form
