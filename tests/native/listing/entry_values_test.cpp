// How the table's values and fields are written.
#include "listing/entry_values.h"

#include <gtest/gtest.h>

#include "listing/file_system_view.h"

namespace mirelon {
namespace {

// Groups are counted from the right, so the first one may hold one to three digits: 1234567 gives
// 1,234,567 and 100000 gives 100,000. 999 and 1000 stand on either side of the first comma, and
// the last case is 2^64 - 1, the largest value the type holds.
TEST(EntryValues, SizesGroupedInThreesOrAsPlainDigitsAcross64Bits) {
  struct Case {
    std::uint64_t value;
    const wchar_t* grouped;
    const wchar_t* plain;
  } cases[] = {
      {0, L"0", L"0"},
      {999, L"999", L"999"},
      {1000, L"1,000", L"1000"},
      {1234567, L"1,234,567", L"1234567"},
      {100000, L"100,000", L"100000"},
      {5368709120ull, L"5,368,709,120", L"5368709120"},
      {18446744073709551615ull, L"18,446,744,073,709,551,615", L"18446744073709551615"},
  };
  for (const Case& c : cases) {
    // The leading x shows that both functions append to the string and keep what it already holds.
    std::wstring grouped = L"x", plain = L"x";
    listing::AppendGrouped(c.value, grouped);
    listing::AppendDigits(c.value, plain);
    EXPECT_EQ(grouped, std::wstring(L"x") + c.grouped);
    EXPECT_EQ(plain, std::wstring(L"x") + c.plain);
  }
}

TEST(EntryValues, TimesZeroPaddedOn24Hours) {
  // The year is padded to four digits and the other fields to two, so year 987 comes out as 0987
  // and midnight as 00:00:00.
  struct Case {
    listing::LocalTime time;
    const wchar_t* expected;
  } cases[] = {
      {{2024, 7, 1, 14, 5, 9}, L"2024/07/01 14:05:09"},
      {{1999, 12, 31, 23, 59, 59}, L"1999/12/31 23:59:59"},
      {{2025, 1, 2, 0, 0, 0}, L"2025/01/02 00:00:00"},
      {{987, 10, 10, 10, 10, 10}, L"0987/10/10 10:10:10"},
  };
  for (const Case& c : cases) {
    std::wstring line;
    listing::AppendDateTime(c.time, line);
    EXPECT_EQ(line, c.expected);
  }
}

TEST(EntryValues, AttributesEachLetterInItsPlace) {
  using namespace listing;
  // The column is five characters wide whatever is set: an absent attribute leaves a dash, so
  // hidden with archive gives -H-A-.
  struct Case {
    std::uint32_t attributes;
    const wchar_t* expected;
  } cases[] = {
      {0, L"-----"},
      {kAttributeReadOnly, L"R----"},
      {kAttributeHidden, L"-H---"},
      {kAttributeSystem, L"--S--"},
      {kAttributeArchive, L"---A-"},
      {kAttributeReparsePoint, L"----L"},
      {kAttributeHidden | kAttributeArchive, L"-H-A-"},
      // A folder's bit (0x10) and others are no letter of the column.
      {0x10 | 0x400 | 0x80 | 0x1 | 0x2 | 0x4 | 0x20, L"RHSAL"},
  };
  for (const Case& c : cases) {
    std::wstring line;
    AppendAttributes(c.attributes, line);
    EXPECT_EQ(line, c.expected) << c.attributes;
  }
}

TEST(EntryValues, TsvAndCsvFieldsEscapedAsEachTableWants) {
  // TSV turns a tab, CR or LF into one space each and leaves quotes alone. CSV changes no
  // character but wraps the field when it holds a comma, quote or line break, or has a space at
  // either end, and doubles inner quotes; a lone quote thus becomes four. A tab alone needs no
  // wrapping there.
  struct Case {
    const wchar_t* field;
    const wchar_t* tsv;
    const wchar_t* csv;
  } cases[] = {
      {L"plain.txt", L"plain.txt", L"plain.txt"},
      {L"", L"", L""},
      {L"a,b", L"a,b", L"\"a,b\""},
      {L"say \"hi\"", L"say \"hi\"", L"\"say \"\"hi\"\"\""},
      {L" lead", L" lead", L"\" lead\""},
      {L"trail ", L"trail ", L"\"trail \""},
      {L"in side", L"in side", L"in side"},
      {L"tab\there", L"tab here", L"tab\there"},
      {L"cr\rlf\n", L"cr lf ", L"\"cr\rlf\n\""},
      {L"\"", L"\"", L"\"\"\"\""},
      {L"日本語,名前", L"日本語,名前", L"\"日本語,名前\""},
  };
  for (const Case& c : cases) {
    std::wstring tsv = L"<", csv = L"<";
    listing::AppendTsvField(c.field, tsv);
    listing::AppendCsvField(c.field, csv);
    EXPECT_EQ(tsv, std::wstring(L"<") + c.tsv) << c.field;
    EXPECT_EQ(csv, std::wstring(L"<") + c.csv) << c.field;
  }
}

}  // namespace
}  // namespace mirelon
