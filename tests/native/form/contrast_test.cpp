#include "form/contrast.h"

#include <gtest/gtest.h>

namespace mirelon::form {
namespace {

// Values that the guidelines' own examples and checkers give.
TEST(Contrast, RatiosOfKnownPairsEitherWayRound) {
  struct Case {
    Rgb a, b;
    double ratio;
  } cases[] = {
      {{0, 0, 0}, kWhite, 21.0},         {kWhite, kWhite, 1.0},
      {{118, 118, 118}, kWhite, 4.54},  // #767676: the greyest text that reads on white
      {{119, 119, 119}, kWhite, 4.48},  // #777777: just too light
      {{255, 0, 0}, kWhite, 4.00},       {{0, 0, 255}, kWhite, 8.59},
      {{255, 255, 0}, {0, 0, 0}, 19.56}, {{0, 255, 0}, {0, 0, 0}, 15.30},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.005);
    EXPECT_DOUBLE_EQ(ContrastRatio(c.a, c.b), ContrastRatio(c.b, c.a));
  }
  EXPECT_DOUBLE_EQ(RelativeLuminance(kWhite), 1.0);
  EXPECT_DOUBLE_EQ(RelativeLuminance({0, 0, 0}), 0.0);
}

}  // namespace
}  // namespace mirelon::form
