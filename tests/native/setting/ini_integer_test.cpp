/*
 * Checks setting::ParseIniInteger against a table of written answers and against
 * fuzz::ParseIniInteger, the reference reading. The table runs through both, so the reference is
 * held to the same answers before the other two tests lean on it. Those compare the two readings
 * on all short texts from a small alphabet and on numbers near the range limits. A refused text
 * shows itself by the default coming back.
 */
#include "setting/ini_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fuzz/ini_integer_reference.h"

namespace mirelon {
namespace {

// No text in the table spells this number, so getting it back means the text was refused.
constexpr std::int32_t kDefault = -777;

// Hexadecimal fills 32 bits and is then read as signed, so $FFFFFFFF is -1 and -$FFFFFFFF is 1.
// Negating $80000000 wraps back to INT32_MIN. Decimal has no such reading: 2147483648 is refused.
TEST(ParseIniInteger, Rules) {
  struct Case {
    // A wstring and not a pointer, because one case holds a null character and needs its length of
    // 3 given.
    std::wstring text;
    std::int32_t expected;
  } cases[] = {
      // Prefixes and signs.
      {L"0x20", 32},
      {L"0X20", 32},
      {L"$20", 32},
      {L"x20", 32},
      {L"X20", 32},
      {L"-8", -8},
      {L"+12", 12},
      {L"+$1f", 31},
      {L"$aBc", 0xABC},
      {L"-0", 0},
      {L"-$10", -16},
      {L"-0x10", -16},
      {L"-$FFFFFFFF", 1},
      {L"-$80000000", INT32_MIN},
      // Leading blanks: spaces only.
      {L"   12", 12},
      {L" -$a", -10},
      {L"\t12", kDefault},
      {L"\u300012", kDefault},
      // Nothing between the sign and the number, nothing after it.
      {L"- 8", kDefault},
      {L"+ 8", kDefault},
      {L"12 ", kDefault},
      {L"12x", kDefault},
      {L"1 2", kDefault},
      {L"1.0", kDefault},
      {L"1e3", kDefault},
      {L"abc", kDefault},
      {std::wstring(L"1\0"
                    L"2",
                    3),
       kDefault},
      // Nothing to read.
      {L"", kDefault},
      {L" ", kDefault},
      {L"-", kDefault},
      {L"+", kDefault},
      {L"$", kDefault},
      {L"x", kDefault},
      {L"0x", kDefault},
      {L"-$", kDefault},
      // Malformed prefixes and signs.
      {L"+-1", kDefault},
      {L"--1", kDefault},
      {L"$-1", kDefault},
      {L"0x-1", kDefault},
      {L"00x1", kDefault},
      {L"$0x1", kDefault},
      {L"0$1", kDefault},
      {L"$g", kDefault},
      {L"0xx1", kDefault},
      {L"$$1", kDefault},
      // Look-alikes that are not ASCII digits (full-width; low byte '1').
      {L"\uFF11", kDefault},
      {L"$\uFF26", kDefault},
      {L"\u0131", kDefault},
      {L"1\u0130", kDefault},
      // Decimal range.
      {L"2147483647", INT32_MAX},
      {L"-2147483648", INT32_MIN},
      {L"2147483648", kDefault},
      {L"-2147483649", kDefault},
      {L"4294967296", kDefault},
      {L"99999999999", kDefault},
      {L"0000000000002147483647", INT32_MAX},
      {L"-00000000000000000001", -1},
      // Hexadecimal width: 32 bits, leading zeros free.
      {L"$FFFFFFFF", -1},
      {L"$7FFFFFFF", INT32_MAX},
      {L"$80000000", INT32_MIN},
      {L"$100000000", kDefault},
      {L"$000000000FFFFFFFF", -1},
      {L"0x000000000000", 0},
      {L"-x00000000000000001", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(setting::ParseIniInteger(c.text, kDefault), c.expected)
        << "text [" << c.text.size() << "]";
    EXPECT_EQ(fuzz::ParseIniInteger(c.text, kDefault), c.expected)
        << "reference, text [" << c.text.size() << "]";
  }
  // The default is whatever the caller passes, not a fixed number.
  EXPECT_EQ(setting::ParseIniInteger(L"junk", 5), 5);
}

// Every text of up to five characters from an alphabet of the characters
// that matter, against the reference reading.
TEST(ParseIniInteger, AgreesWithReferenceOnAllShortTexts) {
  // 13 characters, so lengths 0 to 5 give 1 + 13 + 169 + 2197 + 28561 + 371293 = 402234 texts.
  const std::wstring alphabet = L" \t+-$xX019aFg";
  std::wstring text;
  long compared = 0;
  // A lambda cannot name itself, so it is handed itself as an argument. It has to return void
  // because ASSERT_EQ leaves with a plain return.
  auto visit = [&](auto& self, std::size_t length) -> void {
    ASSERT_EQ(setting::ParseIniInteger(text, kDefault), fuzz::ParseIniInteger(text, kDefault))
        << "length " << text.size() << " after " << compared << " texts";
    ++compared;
    if (length == 5) return;
    for (wchar_t c : alphabet) {
      text.push_back(c);
      self(self, length + 1);
      text.pop_back();
      // ASSERT_EQ ends only the innermost call; this check carries the stop up through every
      // level.
      if (HasFatalFailure()) return;
    }
  };
  visit(visit, 0);
  // Only a walk that reaches length 5 passes this, as the shorter texts come to 30941.
  EXPECT_GT(compared, 400000);
}

// Numbers around the edges of both ranges, written every way the rules allow.
TEST(ParseIniInteger, AgreesWithReferenceAroundTheLimits) {
  const std::uint64_t centres[] = {0,           0x7FFFFFFF, 0x80000000, 0xFFFFFFFF,
                                   0x100000000, 999999999,  9999999999};
  const wchar_t* hex_prefixes[] = {L"$", L"x", L"X", L"0x", L"0X"};
  for (std::uint64_t centre : centres) {
    // Two numbers on either side of each centre; at 0 the unsigned subtraction would wrap, so it
    // starts at 0 itself.
    for (std::uint64_t v = centre > 2 ? centre - 2 : 0; v <= centre + 2; ++v) {
      wchar_t hex[32];
      std::swprintf(hex, 32, L"%llX", static_cast<unsigned long long>(v));
      for (const wchar_t* sign : {L"", L"+", L"-"}) {
        // The extra zeros here and in the hexadecimal texts must not count towards the width.
        std::wstring texts[] = {sign + std::to_wstring(v),
                                sign + std::wstring(L"00") + std::to_wstring(v)};
        for (const std::wstring& t : texts)
          EXPECT_EQ(setting::ParseIniInteger(t, kDefault), fuzz::ParseIniInteger(t, kDefault));
        for (const wchar_t* prefix : hex_prefixes) {
          const std::wstring t = std::wstring(sign) + prefix + L"000" + hex;
          EXPECT_EQ(setting::ParseIniInteger(t, kDefault), fuzz::ParseIniInteger(t, kDefault));
        }
      }
    }
  }
}

}  // namespace
}  // namespace mirelon
