// The name patterns and the filter they make with the kinds and the hidden
// attribute.
#include "listing/name_patterns.h"

#include <gtest/gtest.h>

#include "listing/entry_filter.h"

namespace mirelon {
namespace {

// Folds the 26 ASCII letters and Greek alpha/ALPHA, but not full-width ones:
// enough to show the matcher asks the name case, not a rule of its own.
class TestCase final : public listing::NameCase {
 public:
  // Only the small alpha is handled here and the rest goes to the ASCII rule. U+FF41 and U+FF21
  // therefore stay different, which the full-width case below relies on.
  wchar_t Upper(wchar_t unit) const noexcept override {
    if (unit == L'\x3B1') return L'\x391';
    return listing::AsciiNameCase().Upper(unit);
  }
};

// A pattern has to cover the whole text, so "*.txt" does not match "a.txt.bak". "*" may stand for
// nothing, which is why "a**c" matches "ac". The long run of "a" against "*a*a*a*b" can never
// match for want of a "b", and makes a matcher that tries every split do a great deal of work.
TEST(PatternMatches, TableOfCases) {
  const TestCase nameCase;
  struct Case {
    const wchar_t* pattern;
    const wchar_t* text;
    bool matches;
  } cases[] = {
      {L"*", L"", true},
      {L"*", L"anything.txt", true},
      {L"*.txt", L"a.txt", true},
      {L"*.txt", L".txt", true},
      {L"*.txt", L"a.txt.bak", false},
      {L"*1.txt", L"abcdefghij2.txt", false},  // a short name's "~1" is no business of ours
      {L"a*b*c", L"aXbYc", true},
      {L"a*b*c", L"aXbY", false},
      {L"a**c", L"ac", true},
      {L"*a*a*a*b", L"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
      {L"?", L"", false},
      {L"?", L"a", true},
      {L"?", L"ab", false},
      {L"??.txt", L"ab.txt", true},
      {L"README", L"readme", true},
      {L"readme", L"README", true},
      {L"\x3B1.txt", L"\x391.TXT", true},     // the name case's own fold
      {L"\xFF41.txt", L"\xFF21.txt", false},  // full-width letters are not folded here
      {L"\xFF41", L"a", false},               // and full-width and half-width differ
      {L"?", L"\xD83D\xDE00", true},          // a surrogate pair is one character
      {L"??", L"\xD83D\xDE00", false},
      {L"a?b",
       L"a\xD83D\xDE00"
       L"b",
       true},
      {L"*\xDE00", L"\xD83D\xDE00", false},  // "*" does not split a pair
      {L"\xD83D\xDE00", L"\xD83D\xDE01", false},
      {L"[ab]", L"a", false},  // nothing else is special
      {L"[ab]", L"[ab]", true},
      {L"a.b", L"aXb", false},
      {L"sub\\*.tmp", L"sub\\x.tmp", true},
      {L"sub*", L"sub\\deep\\x", true},  // "*" runs across "\"
  };
  // PrintToString writes unprintable units as escapes, so that a failed case with half a pair can
  // still be read.
  for (const Case& c : cases)
    EXPECT_EQ(listing::PatternMatches(c.pattern, c.text, nameCase), c.matches)
        << "pattern " << testing::PrintToString(std::wstring(c.pattern)) << " text "
        << testing::PrintToString(std::wstring(c.text));
}

// A list of nothing but blanks and semicolons matches no name, rather than every name. The lone
// "\" matches nothing either: it marks folders only and leaves no name to compare.
TEST(NamePatterns, ListSplitsOnSemicolonsTrimsBlanksAndDropsEmptyOnes) {
  const listing::AsciiNameCase nameCase;
  struct Case {
    const wchar_t* list;
    // The entry's own name, which a pattern without an inner "\" is compared with.
    const wchar_t* name;
    // The path below the dropped folder, used once a pattern has a "\" before its end. For
    // "a\node_modules\" the final "\" asks for a folder and the inner one for the path, so
    // b\node_modules fails.
    const wchar_t* relative;
    // Tells a folder from a file of the same name: "node_modules\" matches the first and not the
    // second.
    bool folder;
    bool matches;
  } cases[] = {
      {L"", L"a.txt", L"a.txt", false, false},
      {L" ; ;; ", L"a.txt", L"a.txt", false, false},
      {L" *.tmp ; *.bak ", L"x.bak", L"x.bak", false, true},
      {L" *.tmp ; *.bak ", L"x.txt", L"x.txt", false, false},
      {L"a b.txt", L"a b.txt", L"a b.txt", false, true},  // blanks inside stay
      // A pattern without "\" sees the own name at any depth.
      {L"*.tmp", L"x.tmp", L"sub\\x.tmp", false, true},
      // One with "\" sees the path below the dropped folder.
      {L"sub\\*.tmp", L"x.tmp", L"sub\\x.tmp", false, true},
      {L"sub\\*.tmp", L"x.tmp", L"x.tmp", false, false},
      {L"sub\\*.tmp", L"x.tmp", L"other\\x.tmp", false, false},
      // A final "\" matches folders only, by name at any depth.
      {L"node_modules\\", L"node_modules", L"a\\node_modules", true, true},
      {L"node_modules\\", L"node_modules", L"node_modules", false, false},
      {L"a\\node_modules\\", L"node_modules", L"a\\node_modules", true, true},
      {L"a\\node_modules\\", L"node_modules", L"b\\node_modules", true, false},
      {L"\\", L"x", L"x", true, false},
  };
  for (const Case& c : cases) {
    listing::NamePatterns patterns(c.list, nameCase);
    EXPECT_EQ(patterns.AnyMatches(c.name, c.relative, c.folder), c.matches)
        << testing::PrintToString(std::wstring(c.list)) << " on "
        << testing::PrintToString(std::wstring(c.relative));
  }
  // Counts the patterns left after trimming, not the characters typed.
  EXPECT_TRUE(listing::NamePatterns(L" ; ", nameCase).Empty());
  EXPECT_FALSE(listing::NamePatterns(L"*.txt", nameCase).NeedsPath());
  // One pattern with an inner "\" is enough for the whole list to need the path.
  EXPECT_TRUE(listing::NamePatterns(L"*.txt;a\\b", nameCase).NeedsPath());
}

// Hidden entries, when skipped, and excluded ones are left out with all below them. A miss of the
// include or the wrong kind is milder: a folder is not shown but is still entered, since its
// contents may match, while a file has nothing to enter and is left out.
TEST(EntryFilter, VerdictsOfIncludeExcludeKindsAndHidden) {
  using listing::EntryKind;
  using listing::FilterVerdict;
  using setting::ListingKinds;
  const listing::AsciiNameCase nameCase;
  constexpr std::uint32_t kHidden = listing::kAttributeHidden;
  struct Case {
    const char* what;
    const wchar_t* include;
    const wchar_t* exclude;
    ListingKinds kinds;
    bool skipHidden;
    const wchar_t* name;
    // A linked folder gets the same verdict as a folder when only files are wanted. The verdict
    // alone does not make the walk open it: the listing of the fake tree never enumerates lnk.
    EntryKind kind;
    // The hidden bit counts only when skipHidden is set: the first case has it and is still
    // listed.
    std::uint32_t attributes;
    FilterVerdict expected;
  } cases[] = {
      {"nothing set", L"", L"", ListingKinds::kBoth, false, L"a", EntryKind::kFile, kHidden,
       FilterVerdict::kListed},
      {"include matches", L"*.txt", L"", ListingKinds::kBoth, false, L"a.TXT", EntryKind::kFile, 0,
       FilterVerdict::kListed},
      {"include misses a file", L"*.txt", L"", ListingKinds::kBoth, false, L"a.doc",
       EntryKind::kFile, 0, FilterVerdict::kLeftOut},
      {"include misses a folder: still entered", L"*.txt", L"", ListingKinds::kBoth, false, L"sub",
       EntryKind::kFolder, 0, FilterVerdict::kEnteredOnly},
      {"exclude wins over include", L"*.txt", L"a*", ListingKinds::kBoth, false, L"a.txt",
       EntryKind::kFile, 0, FilterVerdict::kLeftOut},
      {"exclude of a folder: not entered", L"", L"sub", ListingKinds::kBoth, false, L"sub",
       EntryKind::kFolder, 0, FilterVerdict::kLeftOut},
      {"files only: a folder entered", L"", L"", ListingKinds::kFilesOnly, false, L"sub",
       EntryKind::kFolder, 0, FilterVerdict::kEnteredOnly},
      {"files only: a link shown as a folder", L"", L"", ListingKinds::kFilesOnly, false, L"lnk",
       EntryKind::kLinkedFolder, 0, FilterVerdict::kEnteredOnly},
      {"files only: a file", L"", L"", ListingKinds::kFilesOnly, false, L"a", EntryKind::kFile, 0,
       FilterVerdict::kListed},
      {"folders only: a file", L"", L"", ListingKinds::kFoldersOnly, false, L"a", EntryKind::kFile,
       0, FilterVerdict::kLeftOut},
      {"folders only: a folder", L"", L"", ListingKinds::kFoldersOnly, false, L"sub",
       EntryKind::kFolder, 0, FilterVerdict::kListed},
      {"hidden skipped: neither listed nor entered", L"", L"", ListingKinds::kBoth, true, L"sub",
       EntryKind::kFolder, kHidden | 0x10, FilterVerdict::kLeftOut},
      {"hidden skipped: a visible one stays", L"", L"", ListingKinds::kBoth, true, L"sub",
       EntryKind::kFolder, 0x10, FilterVerdict::kListed},
      {"a folder-only include does not list a file", L"sub\\", L"", ListingKinds::kBoth, false,
       L"sub", EntryKind::kFile, 0, FilterVerdict::kLeftOut},
  };
  for (const Case& c : cases) {
    listing::EntryFilter filter(c.include, c.exclude, c.kinds, c.skipHidden, nameCase);
    // The name serves as the relative path too, as for an entry directly in the dropped folder. No
    // pattern in this table has an inner "\", so the path makes no difference.
    EXPECT_EQ(filter.Judge(c.name, c.name, c.kind, c.attributes), c.expected) << c.what;
  }
  // An include of blanks and semicolons is no filter at all. Taken as a list that matches nothing,
  // it would empty the listing.
  EXPECT_FALSE(listing::EntryFilter(L" ; ", L"", ListingKinds::kBoth, false, nameCase).Active());
  // Skipping hidden entries is enough to make the filter active, without any pattern.
  EXPECT_TRUE(listing::EntryFilter(L"", L"", ListingKinds::kBoth, true, nameCase).Active());
}

}  // namespace
}  // namespace mirelon
