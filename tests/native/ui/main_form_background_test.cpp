// The main window's choice between its picture and the plain button face,
// and the count it shows while a listing runs.
#include "ui/main_form/background.h"
#include "ui/main_form/listing_progress.h"

#include <gtest/gtest.h>

namespace mirelon::ui::main_form {
namespace {

TEST(MainBackground, PictureOnlyOutsideHighContrastAndUnderTextThatReadsOnWhite) {
  struct Case {
    bool highContrast;
    form::Rgb text;
    bool picture;
  } cases[] = {
      {false, {0, 0, 0}, true},         // the default scheme: black text
      {false, {0, 0, 128}, true},       // dark blue
      {false, {118, 118, 118}, true},   // 4.54:1, just readable
      {false, {119, 119, 119}, false},  // 4.48:1, just not
      {false, {255, 0, 0}, false},      // red, 4.00:1
      {false, {255, 255, 255}, false},  // a dark scheme's white text
      {false, {255, 255, 0}, false},    // a high-contrast scheme's yellow, switch off
      {true, {0, 0, 0}, false},         // high contrast with black text (a white scheme)
      {true, {255, 255, 255}, false},   // high contrast, white text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.highContrast << " " << c.text.red << "," << c.text.green
                                    << "," << c.text.blue);
    EXPECT_EQ(DrawsBackgroundPicture(c.highContrast, c.text), c.picture);
  }
}

TEST(ListingProgress, TheCountHasACommaEveryThreeDigits) {
  const struct {
    std::size_t names;
    const wchar_t* text;
  } cases[] = {
      {0, L"0 件"},          {999, L"999 件"},        {1000, L"1,000 件"},
      {12345, L"12,345 件"}, {100000, L"100,000 件"}, {1234567, L"1,234,567 件"},
  };
  for (const auto& c : cases) EXPECT_EQ(ListedCountText(c.names), c.text) << c.names;
}

}  // namespace
}  // namespace mirelon::ui::main_form
