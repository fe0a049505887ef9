// The table's options of the listing over the in-memory file system: the
// columns, totals and full paths of the text, the TSV and CSV tables, and
// the filters, with and without the walk below the dropped folders.
#include <gtest/gtest.h>

#include "fakes/file_system.h"
#include "listing/listing_builder.h"

namespace mirelon {
namespace {

using tests::FakeCollator;
using tests::FakeExplorerOrder;
using tests::FakeFileSystem;
using Lines = std::vector<std::wstring>;
using setting::ListingFormat;
using setting::ListingKinds;

// Held as a std::wstring so that it can stand among the expected lines of a Lines list.
const std::wstring kSep(listing::kSeparatorLine);

// Ticks written as the digits yyyymmddhhmmss of the local time they stand
// for; 1 cannot be converted.
class DigitClock final : public listing::LocalClock {
 public:
  // Peels the parts off the top of the number: 20240701140509 gives 2024 and leaves 701140509,
  // which gives 7 and leaves 1140509, and so on down to second 9. The parameter is a copy, so the
  // caller's ticks are untouched.
  std::optional<listing::LocalTime> ToLocal(std::uint64_t ticks) const override {
    // B.doc carries 1 as its modified time, and its row in the text table then has an empty field
    // there.
    if (ticks == 1) return std::nullopt;
    // Each call takes its part and leaves the remainder in ticks, so the calls below have to run
    // from the largest unit to the smallest; swapping two of them would give wrong parts.
    auto take = [&](std::uint64_t unit) {
      // The cast keeps 16 bits, enough as long as the digits before the month stay below 65536.
      const auto part = static_cast<std::uint16_t>(ticks / unit);
      ticks %= unit;
      return part;
    };
    listing::LocalTime t;
    t.year = take(10000000000ull);
    t.month = take(100000000ull);
    t.day = take(1000000ull);
    t.hour = take(10000ull);
    t.minute = take(100ull);
    t.second = take(1ull);
    return t;
  }
};

// A time left out is unknown and gives an empty column. A size left out is a real 0: B.doc shows
// "0", while a folder's size column stays empty whatever size is given here.
listing::EntryFacts Facts(std::uint32_t attributes, std::uint64_t size = 0,
                          std::optional<std::uint64_t> modified = {},
                          std::optional<std::uint64_t> created = {}) {
  listing::EntryFacts facts;
  facts.attributes = attributes;
  facts.size = size;
  facts.modified = modified;
  facts.created = created;
  return facts;
}

// C:\D holds a folder tree, a hidden file and a link; C:\E is empty, C:\gone
// cannot be read; C:\L holds two loose files.
FakeFileSystem Tree() {
  // The expected attribute columns follow from these numbers: 0x20 gives "---A-", 0x21 "R--A-",
  // 0x22 "-H-A-", 0x12 "-H---", 0x410 "----L" and 0x10 "-----". The size of z.txt does not fit in
  // 32 bits, so a sum kept in 32 bits would fail. C:\gone is unreadable simply because it is not
  // set up here. Changing a size or a name shifts the totals and rows of several tests.
  FakeFileSystem fs;
  fs.Folder(L"C:\\D", {L".", L"..", L"sub", L"a.txt", L"B.doc", L".hid", L"lnk"})
      .Folder(L"C:\\D\\sub", {L"x.tmp", L"deep", L"y.txt"})
      .Folder(L"C:\\D\\sub\\deep", {L"z.txt"})
      .Link(L"C:\\D\\lnk")
      .Folder(L"C:\\E", {L".", L".."})
      .File(L"C:\\L\\one.txt")
      .File(L"C:\\L\\two.csv")
      .Facts(L"C:\\D\\sub", Facts(0x10, 0, 20240701140509, 20240101000000))
      .Facts(L"C:\\D\\a.txt", Facts(0x20, 1234567, 20240701140509, 20231231235959))
      .Facts(L"C:\\D\\B.doc", Facts(0x21, 0, 1))
      .Facts(L"C:\\D\\.hid", Facts(0x22, 5))
      .Facts(L"C:\\D\\lnk", Facts(0x410, 4096))
      .Facts(L"C:\\D\\sub\\x.tmp", Facts(0x20, 10))
      .Facts(L"C:\\D\\sub\\deep", Facts(0x12))
      .Facts(L"C:\\D\\sub\\y.txt", Facts(0x20, 20))
      .Facts(L"C:\\D\\sub\\deep\\z.txt", Facts(0x20, 5368709120ull))
      .Facts(L"C:\\L\\one.txt", Facts(0x20, 1000, 20250102030405))
      .Facts(L"C:\\L\\two.csv", Facts(0x20, 2));
  return fs;
}

// The options hold pointers to the clock and the explorer order, so these objects live for the
// whole run instead of inside a test.
const DigitClock kClock;
const FakeCollator kCollator;
const FakeExplorerOrder kExplorer;

// The starting point of the tests: no filters, no added columns, no totals and no walk below the
// dropped folders. The two pointers set here leave Plain() true, which the first test asserts.
listing::ListingOptions Options() {
  listing::ListingOptions options;
  options.explorerOrder = &kExplorer;
  options.writer.clock = &kClock;
  return options;
}

// Adds the paths in the order given and calls Finish once, after the last. The builder is new each
// time, so only the records kept in fs carry over from one call to the next on the same fs.
Lines Build(FakeFileSystem& fs, const Lines& drop, const listing::ListingOptions& options) {
  listing::ListingBuilder builder(fs, kCollator, options);
  for (const auto& path : drop) builder.AddPath(path);
  return builder.Finish().Lines();
}

TEST(ListingTable, TheSettingsAtTheirDefaultsAreTheListingOfBefore) {
  EXPECT_TRUE(listing::OptionsFor(setting::TSetting{}, kExplorer).Plain());
  // The table's road with nothing to show for it (a pattern every name
  // matches) must lay the blocks out as the road of before does.
  const Lines drops[] = {{L"C:\\D"},
                         {L"C:\\gone", L"C:\\E", L"C:\\D"},
                         {L"C:\\L\\two.csv", L"C:\\E", L"C:\\L\\one.txt"},
                         {L"C:\\L\\one.txt"},
                         {L"C:\\E"},
                         {L"C:\\gone"}};
  // Two walks, two orders and six drops make 24 comparisons, among them loose files dropped around
  // a folder and drops with nothing readable.
  for (const bool subfolders : {false, true})
    for (const auto order : {setting::ListingOrder::kFileSystem, setting::ListingOrder::kExplorer})
      for (const Lines& drop : drops) {
        listing::ListingOptions plain = Options();
        plain.subfolders = subfolders;
        plain.order = order;
        listing::ListingOptions table = plain;
        // This filters nothing out, yet it is enough to make Plain() false.
        table.include = L"*";
        // Both asserts are needed: if the two options took the same road, the comparison below
        // would hold without proving anything.
        ASSERT_TRUE(plain.Plain());
        ASSERT_FALSE(table.Plain());
        FakeFileSystem fs = Tree();
        EXPECT_EQ(Build(fs, drop, table), Build(fs, drop, plain))
            << drop.front() << " subfolders " << subfolders;
      }
}

TEST(ListingTable, TextColumnsAfterTabsAndTotalsAfterEachReadableBlock) {
  FakeFileSystem fs = Tree();
  listing::ListingOptions options = Options();
  // The flags are size, modified, created and attributes, in that order.
  options.writer.columns = {true, true, true, true};
  options.writer.totals = true;
  // Folder blocks come in the order dropped, and the loose files share one block at the end,
  // sorted by name although two.csv was dropped first. The total of C:\D is 1,234,567 + 0 + 5 =
  // 1,234,572: the 4096 of lnk is left out because it counts as a folder. The empty C:\E still
  // gets a line of zeros, the unreadable C:\gone gets none.
  EXPECT_EQ(
      Build(fs, {L"C:\\D", L"C:\\gone", L"C:\\L\\two.csv", L"C:\\E", L"C:\\L\\one.txt"}, options),
      (Lines{L"[C:\\D]",
             L"",
             L"sub\t\t2024/07/01 14:05:09\t2024/01/01 00:00:00\t-----",
             L"a.txt\t1,234,567\t2024/07/01 14:05:09\t2023/12/31 23:59:59\t---A-",
             L"B.doc\t0\t\t\tR--A-",
             L".hid\t5\t\t\t-H-A-",
             L"lnk\t\t\t\t----L",
             L"ファイル 3 個、フォルダ 2 個、合計 1,234,572 バイト",
             L"",
             kSep,
             L"",
             L"[C:\\gone]",
             L"",
             kSep,
             L"",
             L"[C:\\E]",
             L"",
             L"ファイル 0 個、フォルダ 0 個、合計 0 バイト",
             L"",
             kSep,
             L"",
             L"[C:\\L]",
             L"",
             L"one.txt\t1,000\t2025/01/02 03:04:05\t\t---A-",
             L"two.csv\t2\t\t\t---A-",
             L"ファイル 2 個、フォルダ 0 個、合計 1,002 バイト"}));
  // Only the loose files are recorded here, in the order dropped and not in the order listed. The
  // entries inside C:\D got their columns without adding to this record.
  EXPECT_EQ(fs.described, (Lines{L"C:\\L\\two.csv", L"C:\\L\\one.txt"}));
}

TEST(ListingTable, TotalsWithSubfoldersCountTheWholeListedTree) {
  FakeFileSystem fs = Tree();
  listing::ListingOptions options = Options();
  options.writer.totals = true;
  options.subfolders = true;
  options.exclude = L"*.tmp";
  // The total is 5,368,709,120 + 20 + 1,234,567 + 0 + 5 = 5,369,943,712, so the 10 bytes of the
  // excluded x.tmp are not in it. The three folders are sub, sub\deep and lnk. Each folder's
  // contents follow directly after its own line.
  EXPECT_EQ(Build(fs, {L"C:\\D"}, options),
            (Lines{L"[C:\\D]", L"", L"sub", L"sub\\deep", L"sub\\deep\\z.txt", L"sub\\y.txt",
                   L"a.txt", L"B.doc", L".hid", L"lnk",
                   L"ファイル 5 個、フォルダ 3 個、合計 5,369,943,712 バイト", L""}));
}

TEST(ListingTable, FullPathsUnderTheDroppedFolderAndLooseFilesAsDropped) {
  FakeFileSystem fs = Tree();
  // Two folders whose paths already end in a backslash, to be dropped in that spelling.
  fs.Folder(L"C:\\", {L"r.txt"}).Folder(L"C:\\E\\", {L"e.txt"});
  listing::ListingOptions options = Options();
  options.fullPath = true;
  options.subfolders = true;
  // The header keeps the final backslash as dropped, while the entries get no second one: "C:\"
  // and "r.txt" give "C:\r.txt", not "C:\\r.txt".
  EXPECT_EQ(Build(fs, {L"C:\\D", L"C:\\", L"C:\\E\\", L"C:\\L\\one.txt"}, options),
            (Lines{L"[C:\\D]",
                   L"",
                   L"C:\\D\\sub",
                   L"C:\\D\\sub\\x.tmp",
                   L"C:\\D\\sub\\deep",
                   L"C:\\D\\sub\\deep\\z.txt",
                   L"C:\\D\\sub\\y.txt",
                   L"C:\\D\\a.txt",
                   L"C:\\D\\B.doc",
                   L"C:\\D\\.hid",
                   L"C:\\D\\lnk",
                   L"",
                   kSep,
                   L"",
                   L"[C:\\]",
                   L"",
                   L"C:\\r.txt",
                   L"",
                   kSep,
                   L"",
                   L"[C:\\E\\]",
                   L"",
                   L"C:\\E\\e.txt",
                   L"",
                   kSep,
                   L"",
                   L"[C:\\L]",
                   L"",
                   L"C:\\L\\one.txt"}));
}

TEST(ListingTable, LooseFilesSortedByNameKeepTheirOwnPaths) {
  for (const auto order : {setting::ListingOrder::kFileSystem, setting::ListingOrder::kExplorer}) {
    FakeFileSystem fs = Tree();
    // A loose file from another folder, whose name sorts before both of those in C:\L.
    fs.File(L"C:\\M\\b.txt").Facts(L"C:\\M\\b.txt", Facts(0x21, 7));
    listing::ListingOptions options = Options();
    options.order = order;
    options.fullPath = true;
    options.writer.columns.size = true;
    options.writer.columns.attributes = true;
    // By name the order is b, one, two; by whole path C:\M\b.txt would come last. The block is
    // headed [C:\L] although b.txt lies elsewhere, so the full path is what tells its folder. Size
    // and attributes must move with their file when the rows are sorted, and both orders give the
    // same result.
    EXPECT_EQ(Build(fs, {L"C:\\L\\two.csv", L"C:\\M\\b.txt", L"C:\\L\\one.txt"}, options),
              (Lines{L"[C:\\L]", L"", L"C:\\M\\b.txt\t7\tR--A-", L"C:\\L\\one.txt\t1,000\t---A-",
                     L"C:\\L\\two.csv\t2\t---A-"}));
  }
}

TEST(ListingTable, TsvIsOneTableOfEveryListedEntryWithItsBlocksFolder) {
  FakeFileSystem fs = Tree();
  listing::ListingOptions options = Options();
  options.writer.format = ListingFormat::kTsv;
  // With the second flag off there is no modified column, so the one date shown for a.txt is its
  // created time.
  options.writer.columns = {true, false, true, true};
  options.writer.totals = true;  // the text's alone
  options.subfolders = true;
  // The first column is the dropped folder and not the direct parent: sub\deep\z.txt stands under
  // C:\D. Sizes are written without the commas of the text form. There are no block headers,
  // separators or totals, and C:\gone and C:\E add no row.
  EXPECT_EQ(
      Build(fs, {L"C:\\D", L"C:\\gone", L"C:\\E", L"C:\\L\\one.txt"}, options),
      (Lines{L"フォルダ\t名前\t種類\tサイズ\t作成日時\t属性",
             L"C:\\D\tsub\tフォルダ\t\t2024/01/01 00:00:00\t-----",
             L"C:\\D\tsub\\x.tmp\tファイル\t10\t\t---A-", L"C:\\D\tsub\\deep\tフォルダ\t\t\t-H---",
             L"C:\\D\tsub\\deep\\z.txt\tファイル\t5368709120\t\t---A-",
             L"C:\\D\tsub\\y.txt\tファイル\t20\t\t---A-",
             L"C:\\D\ta.txt\tファイル\t1234567\t2023/12/31 23:59:59\t---A-",
             L"C:\\D\tB.doc\tファイル\t0\t\tR--A-", L"C:\\D\t.hid\tファイル\t5\t\t-H-A-",
             L"C:\\D\tlnk\tフォルダ\t\t\t----L", L"C:\\L\tone.txt\tファイル\t1000\t\t---A-"}));
  // Nothing readable: the line of the column names alone.
  EXPECT_EQ(Build(fs, {L"C:\\gone", L"C:\\E"}, options),
            (Lines{L"フォルダ\t名前\t種類\tサイズ\t作成日時\t属性"}));
}

TEST(ListingTable, TsvAndCsvFieldsEscapedWithFullPaths) {
  FakeFileSystem fs;
  // No facts are given for these names, so the modified field is empty and each row ends with its
  // separator.
  fs.Folder(L"C:\\a,b", {L" lead.txt", L"q\"uote", L"plain", L"tab\tin"});
  listing::ListingOptions options = Options();
  options.writer.format = ListingFormat::kCsv;
  options.writer.columns.modified = true;
  // A comma, a leading blank or a quote puts a field in quotes, and a quote inside is doubled:
  // q"uote becomes "q""uote". A tab means nothing in CSV and stays as it is, unquoted.
  EXPECT_EQ(Build(fs, {L"C:\\a,b"}, options),
            (Lines{L"フォルダ,名前,種類,更新日時", L"\"C:\\a,b\",\" lead.txt\",ファイル,",
                   L"\"C:\\a,b\",\"q\"\"uote\",ファイル,", L"\"C:\\a,b\",plain,ファイル,",
                   L"\"C:\\a,b\",tab\tin,ファイル,"}));
  options.writer.format = ListingFormat::kTsv;
  options.fullPath = true;
  // In TSV a tab inside a name would start a new field, so it becomes a blank: "tab in". Commas,
  // quotes and leading blanks stay as they are, without quoting.
  EXPECT_EQ(Build(fs, {L"C:\\a,b"}, options),
            (Lines{L"フォルダ\t名前\t種類\t更新日時", L"C:\\a,b\tC:\\a,b\\ lead.txt\tファイル\t",
                   L"C:\\a,b\tC:\\a,b\\q\"uote\tファイル\t", L"C:\\a,b\tC:\\a,b\\plain\tファイル\t",
                   L"C:\\a,b\tC:\\a,b\\tab in\tファイル\t"}));
}

TEST(ListingTable, FiltersWithTheWalk) {
  struct Case {
    const char* what;
    // A list split at ";", as is exclude. Empty means that every name is wanted.
    const wchar_t* include;
    // Letter case does not count: "SUB" leaves out sub together with all below it.
    const wchar_t* exclude;
    ListingKinds kinds;
    // Affects .hid and sub\deep, which takes z.txt with it although z.txt is not hidden itself.
    bool skipHidden;
    Lines entries;  // of C:\D; the loose block follows when it lists any
    // Empty means that no block is expected at all, not even its header. In "exclude wins over
    // include", one.txt is excluded and two.csv fails the include, so nothing is left to show.
    Lines loose;
  } cases[] = {
      {"include: unmatched folders still entered",
       L"*.txt",
       L"",
       ListingKinds::kBoth,
       false,
       {L"sub\\deep\\z.txt", L"sub\\y.txt", L"a.txt"},
       {L"one.txt"}},
      {"exclude: a folder neither listed nor entered",
       L"",
       L"SUB",
       ListingKinds::kBoth,
       false,
       {L"a.txt", L"B.doc", L".hid", L"lnk"},
       {L"one.txt", L"two.csv"}},
      {"a path pattern and a folders-only one",
       L"",
       L"sub\\*.tmp; deep\\ ;two.csv",
       ListingKinds::kBoth,
       false,
       {L"sub", L"sub\\y.txt", L"a.txt", L"B.doc", L".hid", L"lnk"},
       {L"one.txt"}},
      {"a folders-only pattern matches no file",
       L"",
       L"a.txt\\;*.doc\\",
       ListingKinds::kBoth,
       false,
       {L"sub", L"sub\\x.tmp", L"sub\\deep", L"sub\\deep\\z.txt", L"sub\\y.txt", L"a.txt", L"B.doc",
        L".hid", L"lnk"},
       {L"one.txt", L"two.csv"}},
      {"exclude wins over include",
       L"*.txt",
       L"deep\\;one*",
       ListingKinds::kBoth,
       false,
       {L"sub\\y.txt", L"a.txt"},
       {}},
      {"files only: folders entered, not listed",
       L"",
       L"",
       ListingKinds::kFilesOnly,
       false,
       {L"sub\\x.tmp", L"sub\\deep\\z.txt", L"sub\\y.txt", L"a.txt", L"B.doc", L".hid"},
       {L"one.txt", L"two.csv"}},
      {"folders only: no loose block at all",
       L"",
       L"",
       ListingKinds::kFoldersOnly,
       false,
       {L"sub", L"sub\\deep", L"lnk"},
       {}},
      {"hidden: neither listed nor entered",
       L"",
       L"",
       ListingKinds::kBoth,
       true,
       {L"sub", L"sub\\x.tmp", L"sub\\y.txt", L"a.txt", L"B.doc", L"lnk"},
       {L"one.txt", L"two.csv"}},
      {"the dropped folder's own name is no entry of it",
       L"",
       L"D",
       ListingKinds::kBoth,
       false,
       {L"sub", L"sub\\x.tmp", L"sub\\deep", L"sub\\deep\\z.txt", L"sub\\y.txt", L"a.txt", L"B.doc",
        L".hid", L"lnk"},
       {L"one.txt", L"two.csv"}},
      {"nothing matches: the header stands", L"*.none", L"", ListingKinds::kBoth, false, {}, {}},
  };
  for (const Case& c : cases) {
    FakeFileSystem fs = Tree();
    listing::ListingOptions options = Options();
    options.subfolders = true;
    options.include = c.include;
    options.exclude = c.exclude;
    options.kinds = c.kinds;
    options.skipHidden = c.skipHidden;
    Lines expected{L"[C:\\D]", L""};
    expected.insert(expected.end(), c.entries.begin(), c.entries.end());
    // The blank line that closes the folder's block stands even when no entry was listed.
    expected.emplace_back();
    if (!c.loose.empty()) {
      expected.insert(expected.end(), {kSep, L"", L"[C:\\L]", L""});
      expected.insert(expected.end(), c.loose.begin(), c.loose.end());
    }
    // The loose files are dropped before and after the folder, yet their block comes last.
    EXPECT_EQ(Build(fs, {L"C:\\L\\two.csv", L"C:\\D", L"C:\\L\\one.txt"}, options), expected)
        << c.what;
  }
}

TEST(ListingTable, AFolderLeftOutIsNeverEnumerated) {
  FakeFileSystem fs = Tree();
  listing::ListingOptions options = Options();
  options.subfolders = true;
  options.exclude = L"deep";
  // The lines are of no interest here, only which folders were opened on the way.
  Build(fs, {L"C:\\D"}, options);
  // Neither C:\D\sub\deep nor the link C:\D\lnk was opened; the link is listed but not entered.
  EXPECT_EQ(fs.patterns, (Lines{L"C:\\D\\*", L"C:\\D\\sub\\*"}));
  // The same file system serves the second build, whose patterns would otherwise be added to those
  // of the first.
  fs.patterns.clear();
  options.exclude.clear();
  // Now deep is left out for its hidden attribute and not for its name, with the same result.
  options.skipHidden = true;
  Build(fs, {L"C:\\D"}, options);
  EXPECT_EQ(fs.patterns, (Lines{L"C:\\D\\*", L"C:\\D\\sub\\*"}));
}

TEST(ListingTable, FiltersAndColumnsWithoutTheWalkInBothOrders) {
  for (const auto order : {setting::ListingOrder::kFileSystem, setting::ListingOrder::kExplorer}) {
    FakeFileSystem fs = Tree();
    listing::ListingOptions options = Options();
    options.order = order;
    options.exclude = L"*.doc";
    options.kinds = ListingKinds::kFilesOnly;
    options.writer.columns.size = true;
    // The file system order is the one in which Tree names the entries, and explorer order puts
    // .hid first. B.doc falls to the pattern, sub and lnk to the kinds, and nothing below sub
    // appears because the walk is off.
    const Lines files = order == setting::ListingOrder::kExplorer
                            ? Lines{L".hid\t5", L"a.txt\t1,234,567"}
                            : Lines{L"a.txt\t1,234,567", L".hid\t5"};
    Lines expected{L"[C:\\D]", L""};
    expected.insert(expected.end(), files.begin(), files.end());
    expected.emplace_back();
    EXPECT_EQ(Build(fs, {L"C:\\D"}, options), expected);
  }
}

}  // namespace
}  // namespace mirelon
