#include "listing/win32/system_name_case.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace mirelon {
namespace {

// The table answers as the system's own ordinal comparison that ignores
// case, over every code unit that is not a surrogate.
TEST(SystemNameCase, AgreesWithTheSystemsOrdinalComparisonOnEveryUnit) {
  const listing::NameCase& names = listing::win32::SystemNameCase();
  int differ = 0;
  for (unsigned u = 1; u < 0x10000; ++u) {
    if (u >= 0xD800 && u < 0xE000) continue;
    const wchar_t unit = static_cast<wchar_t>(u), upper = names.Upper(unit);
    if (unit == upper) continue;
    if (::CompareStringOrdinal(&unit, 1, &upper, 1, TRUE) != CSTR_EQUAL) ++differ;
  }
  EXPECT_EQ(differ, 0);
}

TEST(SystemNameCase, CaseIsIgnoredAndNothingElse) {
  const listing::NameCase& names = listing::win32::SystemNameCase();
  struct Case {
    const wchar_t *a, *b;
    bool same;
  } cases[] = {
      {L"Readme.TXT", L"README.txt", true},
      {L"äöü", L"ÄÖÜ", true},
      {L"ｆｕｌｌ", L"ＦＵＬＬ", true},  // full width has case of its own
      {L"ｆｕｌｌ", L"full", false},     // but is not half width
      {L"ｶﾅ", L"カナ", false},
      {L"かな", L"カナ", false},
      {L"\U0001F600", L"\U0001F601", false},
      {L"ab", L"abc", false},
  };
  for (const Case& c : cases) EXPECT_EQ(names.Same(c.a, c.b), c.same) << c.a << L" " << c.b;
}

}  // namespace
}  // namespace mirelon
