/*
 * Checks how dropped paths become the lines of a listing, from splitting one path up to the text
 * of a whole drop. A fake file system supplies folders and files, and a fake collator orders the
 * loose files. ListDroppedPath writes a folder's block at once but hands any other path back, and
 * the builder gathers those files into one sorted block after the folders. Paths go in through
 * AddPath, and Finish yields the lines and leaves the builder empty for the next drop.
 */
#include "listing/listing_builder.h"

#include <gtest/gtest.h>

#include "fakes/file_system.h"
#include "listing/path_parts.h"

namespace mirelon {
namespace {

using tests::FakeCollator;
using tests::FakeFileSystem;
using Lines = std::vector<std::wstring>;

const std::wstring kSep(listing::kSeparatorLine);

// Each call makes its own collator and builder, so nothing carries over between cases. The
// collator is declared first because the builder is given it and must not outlive it.
Lines Build(FakeFileSystem& fs, const Lines& drop) {
  FakeCollator collator;
  listing::ListingBuilder builder(fs, collator);
  for (const auto& path : drop) builder.AddPath(path);
  return builder.Finish().Lines();
}

TEST(PathParts, SplitsAfterLastBackslashOrColon) {
  // The delimiter stays with the folder part, so folder and name joined give the path again. A
  // colon counts even after the last backslash, which is why \\srv\share\x:y splits before y, and
  // a path ending in a backslash has an empty name.
  struct Case {
    const wchar_t* path;
    const wchar_t* folder;
    const wchar_t* name;
  } cases[] = {
      {L"C:\\a\\b.txt", L"C:\\a\\", L"b.txt"},
      {L"C:\\b.txt", L"C:\\", L"b.txt"},
      {L"C:b.txt", L"C:", L"b.txt"},
      {L"b.txt", L"", L"b.txt"},
      {L"C:\\a\\", L"C:\\a\\", L""},
      {L"\\\\srv\\share\\x:y", L"\\\\srv\\share\\x:", L"y"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(listing::FolderPart(c.path), c.folder) << c.path;
    EXPECT_EQ(listing::NamePart(c.path), c.name) << c.path;
  }
}

TEST(ListDroppedPath, OutcomesAndHandedBackPath) {
  FakeFileSystem fs;
  fs.Folder(L"C:\\full", {L".", L"..", L"a"})
      .Folder(L"C:\\empty", {L".", L".."})
      .File(L"C:\\f.txt");
  base::LineList out;
  // A marker value: it must survive the three folder calls, since only a handed-back path may be
  // written here.
  std::wstring back = L"untouched";
  using Outcome = listing::DroppedPathOutcome;

  EXPECT_EQ(listing::ListDroppedPath(fs, L"C:\\full", out, back), Outcome::kFolderListed);
  EXPECT_EQ(listing::ListDroppedPath(fs, L"C:\\empty", out, back), Outcome::kFolderListed);
  // An unreadable folder still gets its header and one blank line; only the outcome tells the
  // caller that no entries could be read.
  EXPECT_EQ(listing::ListDroppedPath(fs, L"C:\\gone", out, back), Outcome::kFolderUnreadable);
  EXPECT_EQ(back, L"untouched");
  const std::size_t before = out.Count();
  EXPECT_EQ(listing::ListDroppedPath(fs, L"C:\\f.txt", out, back), Outcome::kHandedBack);
  EXPECT_EQ(back, L"C:\\f.txt");
  EXPECT_EQ(out.Count(), before) << "a non-folder appends nothing";
  // The folder's trailing blank line is the caller's, so none follows "a".
  EXPECT_EQ(out.Lines(), (Lines{L"[C:\\full]", L"", L"a", kSep, L"", L"[C:\\empty]", L"", kSep, L"",
                                L"[C:\\gone]", L""}));
}

TEST(ListDroppedPath, PatternIsPathBackslashStarWithoutDelimiterCheck) {
  FakeFileSystem fs;
  base::LineList out;
  std::wstring back;
  listing::ListDroppedPath(fs, L"C:\\", out, back);
  listing::ListDroppedPath(fs, L"D:\\x\\", out, back);
  listing::ListDroppedPath(fs, L"E:\\y", out, back);
  EXPECT_EQ(fs.patterns, (Lines{L"C:\\\\*", L"D:\\x\\\\*", L"E:\\y\\*"}));
  EXPECT_EQ(out.Lines().front(), L"[C:\\]");
}

TEST(ListingBuilder, ShapesOfDrops) {
  // A readable folder's block ends in a blank line and an unreadable one's does not, so the number
  // of blanks before a separator tells them apart: two after the empty folder E, one after the
  // missing one. Loose files share a single header, the last file's folder without its closing
  // backslash, so C:\r.txt is listed under [C:].
  struct Case {
    const char* what;
    Lines drop;
    Lines expected;
  } cases[] = {
      {"one folder: no separator, trailing blank", {L"C:\\A"}, {L"[C:\\A]", L"", L"x", L"y", L""}},
      {"only files: sorted, no separator, no trailing blank",
       {L"C:\\d\\x.txt", L"C:\\d\\w.txt"},
       {L"[C:\\d]", L"", L"w.txt", L"x.txt"}},
      {"empty folder: header and two blank lines", {L"C:\\E"}, {L"[C:\\E]", L"", L""}},
      {"folder after folder: blank, separator, blank",
       {L"C:\\A", L"C:\\E"},
       {L"[C:\\A]", L"", L"x", L"y", L"", kSep, L"", L"[C:\\E]", L"", L""}},
      {"unreadable then folder: one blank before the separator",
       {L"C:\\gone", L"C:\\A"},
       {L"[C:\\gone]", L"", kSep, L"", L"[C:\\A]", L"", L"x", L"y", L""}},
      {"empty readable then folder: two blanks before the separator",
       {L"C:\\E", L"C:\\A"},
       {L"[C:\\E]", L"", L"", kSep, L"", L"[C:\\A]", L"", L"x", L"y", L""}},
      {"drive root without entries: like an unreadable folder", {L"Q:\\"}, {L"[Q:\\]", L""}},
      {"file at a drive root: header is the drive", {L"C:\\r.txt"}, {L"[C:]", L"", L"r.txt"}},
      {"files from two folders: under the folder of the last one",
       {L"C:\\d\\x.txt", L"C:\\A\\y.txt"},
       {L"[C:\\A]", L"", L"x.txt", L"y.txt"}},
      {"same name from two folders: both listed",
       {L"C:\\d\\x.txt", L"C:\\A\\x.txt"},
       {L"[C:\\A]", L"", L"x.txt", L"x.txt"}},
      {"digits compare as characters",
       {L"C:\\d\\a2.txt", L"C:\\d\\a10.txt"},
       {L"[C:\\d]", L"", L"a10.txt", L"a2.txt"}},
  };
  for (const Case& c : cases) {
    FakeFileSystem fs;
    fs.Folder(L"C:\\A", {L".", L"x", L"..", L"y"})
        .Folder(L"C:\\E", {L".", L".."})
        .Folder(L"Q:\\", {})
        .File(L"C:\\d\\x.txt")
        .File(L"C:\\d\\w.txt")
        .File(L"C:\\r.txt")
        .File(L"C:\\A\\y.txt")
        .File(L"C:\\A\\x.txt")
        .File(L"C:\\d\\a2.txt")
        .File(L"C:\\d\\a10.txt");
    EXPECT_EQ(Build(fs, c.drop), c.expected) << c.what;
  }
}

TEST(ListingBuilder, FolderBlocksInDropOrderThenLooseFilesWhateverTheOrder) {
  // The example of a whole drop: folder A, unreadable B, files x and w from C:\d,
  // with the files dropped first and between the folders.
  FakeFileSystem fs;
  // B is never declared to the fake, which makes it the unreadable folder of this drop.
  fs.Folder(L"A", {L"first", L"second"}).File(L"C:\\d\\x.txt").File(L"C:\\d\\w.txt");
  EXPECT_EQ(Build(fs, {L"C:\\d\\x.txt", L"A", L"C:\\d\\w.txt", L"B"}),
            (Lines{L"[A]", L"", L"first", L"second", L"", kSep, L"", L"[B]", L"", kSep, L"",
                   L"[C:\\d]", L"", L"w.txt", L"x.txt"}));
}

TEST(ListingBuilder, EntriesKeepFileSystemOrderAndOnlyDotEntriesAreDropped) {
  FakeFileSystem fs;
  // Only the exact names . and .. are left out; names that merely begin with a dot stay. Having z
  // before a shows that folder entries are not sorted.
  fs.Folder(L"C:\\F", {L"z", L"..", L"...", L".hidden", L"a", L"."});
  EXPECT_EQ(Build(fs, {L"C:\\F"}), (Lines{L"[C:\\F]", L"", L"z", L"...", L".hidden", L"a", L""}));
}

TEST(ListingBuilder, CaseVariantsSortTogether) {
  FakeFileSystem fs;
  fs.File(L"C:\\d\\b").File(L"C:\\d\\A").File(L"C:\\d\\a").File(L"C:\\d\\B").File(L"C:\\d\\c");
  Lines got = Build(fs, {L"C:\\d\\b", L"C:\\d\\A", L"C:\\d\\c", L"C:\\d\\a", L"C:\\d\\B"});
  // Header, blank line and five names. The size is asserted first because the indexes below would
  // otherwise run past the end.
  ASSERT_EQ(got.size(), 7u);
  auto folded = [](std::wstring s) {
    for (auto& ch : s) ch = static_cast<wchar_t>(towlower(ch));
    return s;
  };
  // The names are folded before comparing, so the test leaves open whether a or A comes first
  // within a pair.
  EXPECT_EQ(folded(got[2]) + folded(got[3]) + folded(got[4]) + folded(got[5]) + got[6], L"aabbc");
}

TEST(ListingBuilder, BuilderStartsAfreshForTheNextDrop) {
  FakeFileSystem fs;
  fs.Folder(L"C:\\A", {L"x"}).File(L"C:\\d\\f");
  FakeCollator collator;
  listing::ListingBuilder builder(fs, collator);
  builder.AddPath(L"C:\\A");
  builder.AddPath(L"C:\\d\\f");
  // Four lines for the folder block (header, blank, x, blank), two for the separator and its
  // blank, three for the loose file's block: 9.
  EXPECT_EQ(builder.Finish().Count(), 9u);
  builder.AddPath(L"C:\\A");
  // A loose file left over from the first drop would show up here as a separator and a second
  // block.
  EXPECT_EQ(builder.Finish().Lines(), (Lines{L"[C:\\A]", L"", L"x", L""}));
}

}  // namespace
}  // namespace mirelon
