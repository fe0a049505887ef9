#include "form/layout.h"

#include <gtest/gtest.h>

namespace mirelon::form {
namespace {

// The 96-DPI height -11 scaled, not 8 point worked out afresh (which would
// give -13, -16 and -21): -13.75 and -16.5 round away from zero.
TEST(LayoutRule, FontHeightIsTheDesignHeightScaledByTheScreen) {
  EXPECT_EQ(FontHeightForDpi(96), -11);
  EXPECT_EQ(FontHeightForDpi(120), -14);
  EXPECT_EQ(FontHeightForDpi(144), -17);
  EXPECT_EQ(FontHeightForDpi(192), -22);
  EXPECT_EQ(FontHeightForDpi(72), -8);  // -8.25
}

TEST(LayoutRule, NothingMovesAtTheDesignedTextHeight) {
  const LayoutScale scale(kDesignTextHeight);
  for (const Rect r : {Rect{0, 0, 318, 173}, Rect{240, 18, 39, 25}, Rect{-7, 3, 1, 0}})
    EXPECT_EQ(scale.Scale(r), r);
}

TEST(LayoutRule, PositionsAndSizesScaleByTextHeightOver13) {
  struct Case {
    int textHeight;
    Rect designed, expected;
  } cases[] = {
      // 120 DPI: 17/13. The folder button lines up with its group box's edge.
      {17, {240, 18, 39, 25}, {314, 24, 51, 32}},
      {17, {60, 181, 90, 23}, {78, 237, 118, 30}},
      // 144 DPI: 21/13.
      {21, {240, 18, 39, 25}, {388, 29, 63, 40}},
      {21, {10, 26, 287, 52}, {16, 42, 464, 84}},
      {21, {0, 0, 318, 173}, {0, 0, 514, 279}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.textHeight);
    EXPECT_EQ(LayoutScale(c.textHeight).Scale(c.designed), c.expected);
  }
  // The main window's client at 120 and 144 DPI.
  EXPECT_EQ(LayoutScale(17).Scale(Size{180, 65}), (Size{235, 85}));
  EXPECT_EQ(LayoutScale(21).Scale(Size{180, 65}), (Size{291, 105}));
  EXPECT_EQ(LayoutScale(21).Scale(Size{318, 212}), (Size{514, 342}));
}

TEST(LayoutRule, SizesScaleByEdgesSoNeighboursStayTouching) {
  // Two components side by side at 96 DPI: 10..37 and 37..64.
  const Rect left{10, 0, 27, 10}, right{37, 0, 27, 10};
  for (int textHeight = 13; textHeight <= 40; ++textHeight) {
    const LayoutScale scale(textHeight);
    EXPECT_EQ(scale.Scale(left).Right(), scale.Scale(right).left) << textHeight;
  }
}

TEST(Placement, KeptInsideMovesNoFurtherThanNeeded) {
  const Rect work{0, 0, 1280, 994};
  const Size window{186, 94};
  struct Case {
    Point at, expected;
  } cases[] = {
      {{200, 150}, {200, 150}},     // inside: stays
      {{1200, 950}, {1094, 900}},   // past the right and bottom edges
      {{-50, -30}, {0, 0}},         // past the left and top edges
      {{5000, 5000}, {1094, 900}},  // far beyond
  };
  for (const Case& c : cases) EXPECT_EQ(KeptInside(c.at, window, work), c.expected);
  // Larger than the area: its top-left corner stays in it.
  EXPECT_EQ(KeptInside({-10, -10}, {1400, 1100}, work), (Point{0, 0}));
  EXPECT_EQ(KeptInside({1290, 5}, {100, 50}, {1280, 0, 1024, 738}), (Point{1290, 5}));
}

// A label that takes the focus has a pixel's room round its text, cut at
// its parent's edges so that text at an edge keeps its rectangle there.
TEST(LayoutRule, AFocusableLabelHasRoomRoundItsTextInsideItsParent) {
  const Size parent{300, 200};
  struct Case {
    Rect text;
    int margin;
    Rect expected;
  } cases[] = {
      {{10, 20, 50, 13}, 1, {9, 19, 52, 15}},       // inside: room all round
      {{0, 0, 50, 13}, 1, {0, 0, 51, 14}},          // at the top-left corner
      {{250, 187, 50, 13}, 1, {249, 186, 51, 14}},  // at the bottom-right corner
      {{280, 190, 50, 13}, 2, {278, 188, 22, 12}},  // past the edge: cut there
      {{10, 20, 50, 13}, 0, {10, 20, 50, 13}},
  };
  for (const Case& c : cases) EXPECT_EQ(WithFocusRoom(c.text, c.margin, parent), c.expected);
}

TEST(Placement, ADialogIsCentredOnItsOwnerInsideTheWorkArea) {
  const Size dialog{324, 237};
  const Rect work{0, 0, 1280, 994};
  // The owner in the middle of the screen: centred on it by outer sizes.
  EXPECT_EQ(CentredOn({400, 300, 186, 94}, dialog, work, {0, 0}), (Point{331, 229}));
  // The owner at the top-left corner (a first start): the dialog there too.
  EXPECT_EQ(CentredOn({0, 0, 186, 94}, dialog, work, {0, 0}), (Point{0, 0}));
  // The owner in the bottom-right corner: the OK and Cancel row stays on screen.
  EXPECT_EQ(CentredOn({1094, 900, 186, 94}, dialog, work, {0, 0}), (Point{956, 757}));
  // A second monitor left of the primary one, the owner at its left edge.
  EXPECT_EQ(CentredOn({-1280, 10, 186, 94}, dialog, {-1280, 0, 1280, 994}, {-1280, 0}),
            (Point{-1280, 0}));
}

}  // namespace
}  // namespace mirelon::form
