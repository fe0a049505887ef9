#pragma once
// The system's colours changed while a test runs, as a user's colour scheme
// changes them.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>

namespace mirelon::tests {

// The system's text and button-face colours, set as a colour scheme sets
// them: every window is told and drawn again. The old ones come back when
// this goes, however the test ends.
class SystemColours {
 public:
  SystemColours(COLORREF text, COLORREF face)
      : old_{::GetSysColor(COLOR_WINDOWTEXT), ::GetSysColor(COLOR_BTNFACE)} {
    Set({text, face});
  }
  ~SystemColours() { Set(old_); }
  SystemColours(const SystemColours&) = delete;
  SystemColours& operator=(const SystemColours&) = delete;

 private:
  static void Set(const std::array<COLORREF, 2>& colours) {
    const int which[] = {COLOR_WINDOWTEXT, COLOR_BTNFACE};
    EXPECT_TRUE(::SetSysColors(2, which, colours.data()));
  }
  std::array<COLORREF, 2> old_;
};

}  // namespace mirelon::tests
