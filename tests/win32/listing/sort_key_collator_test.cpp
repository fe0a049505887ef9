/*
 * Checks the byte keys of the collator against the system's own string comparison, called
 * directly. The same set of awkward names goes through a whole sort, where neighbours are
 * compared, and through a comparison of every pair by key. A last test pins one order that can be
 * read by eye.
 */
#include "listing/win32/sort_key_collator.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "listing/name_sort.h"

namespace mirelon {
namespace {

// Length -1 tells the system that the strings end at their null.
int Compare(const std::wstring& a, const std::wstring& b) {
  return ::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1);
}

// Names that exercise the user locale's word sort: case, digits as
// characters, hyphens and apostrophes weighing less, kana, kanji, full width.
std::vector<std::wstring> TrickyNames() {
  return {L"b.txt",     L"B.TXT",    L"a10.txt",       L"a2.txt",
          L"co-op.txt", L"coop.txt", L"can't",         L"cant",
          L"_under",    L"~tilde",   L"!bang",         L"ａｂｃ.txt",
          L"abc.txt",   L"ABC.txt",  L"かな.txt",      L"カナ.txt",
          L"ｶﾅ.txt",    L"漢字.txt", L"ファイル①.txt", L"ファイル②.txt",
          L"1.txt",     L"01.txt",   L"-dash",         L"'quote",
          L"z",         L"Z",        L"é.txt",         L"e.txt",
          L"",          L"a b",      L"a-b",           L"ab",
          L"Ａ.txt",    L"ー長音",   L"日本",          L"二本"};
}

TEST(SortKeyCollator, SortsInTheSameOrderAsCompareStringIgnoringCase) {
  std::vector<std::wstring> names = TrickyNames();
  // Shuffle deterministically, so the input order cannot decide anything.
  std::reverse(names.begin(), names.begin() + names.size() / 2);
  std::rotate(names.begin(), names.begin() + 7, names.end());
  listing::SortNames(names, listing::win32::SortKeyCollator());

  // Names that differ only in case compare equal and may stand in either order, so only "greater"
  // is an error.
  for (std::size_t i = 0; i + 1 < names.size(); ++i)
    EXPECT_NE(Compare(names[i], names[i + 1]), CSTR_GREATER_THAN) << "out of order at " << i;

  std::vector<std::wstring> expectedSet = TrickyNames(), gotSet = names;
  std::sort(expectedSet.begin(), expectedSet.end());
  std::sort(gotSet.begin(), gotSet.end());
  EXPECT_EQ(gotSet, expectedSet) << "every name, duplicates included, is kept";
}

TEST(SortKeyCollator, KeysAgreeWithCompareStringOnEveryPair) {
  const std::vector<std::wstring> names = TrickyNames();
  listing::win32::SortKeyCollator collator;
  for (const auto& a : names) {
    std::string ka;
    // The key is appended to what the string holds, so each name starts with an empty one.
    collator.AppendSortKey(a, ka);
    ASSERT_EQ(ka.find('\0'), std::string::npos);
    for (const auto& b : names) {
      std::string kb;
      collator.AppendSortKey(b, kb);
      // std::string compares its bytes as unsigned values, so bytes from 0x80 up count as larger,
      // as sort keys need.
      const int byKey = ka < kb ? CSTR_LESS_THAN : ka == kb ? CSTR_EQUAL : CSTR_GREATER_THAN;
      EXPECT_EQ(byKey, Compare(a, b));
    }
  }
}

TEST(SortKeyCollator, DigitsCompareAsCharacters) {
  std::vector<std::wstring> names = {L"a2.txt", L"a10.txt"};
  listing::SortNames(names, listing::win32::SortKeyCollator());
  // At the second character 1 comes before 2, so a10 precedes a2, the reverse of Explorer's order.
  EXPECT_EQ(names, (std::vector<std::wstring>{L"a10.txt", L"a2.txt"}));
}

}  // namespace
}  // namespace mirelon
