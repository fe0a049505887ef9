// The output options of the listing: Explorer's order and the walk below each
// dropped folder, over the in-memory file system.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>

#include "fakes/file_system.h"
#include "fuzz/listing_walk_reference.h"
#include "listing/listing_builder.h"

namespace mirelon {
namespace {

using tests::FakeCollator;
using tests::FakeExplorerOrder;
using tests::FakeFileSystem;
using Lines = std::vector<std::wstring>;

const std::wstring kSep(listing::kSeparatorLine);

Lines Build(FakeFileSystem& fs, const Lines& drop, setting::ListingOrder order, bool subfolders) {
  FakeCollator collator;
  FakeExplorerOrder explorer;
  listing::ListingOptions options;
  options.order = order;
  options.explorerOrder = &explorer;
  options.subfolders = subfolders;
  listing::ListingBuilder builder(fs, collator, options);
  for (const auto& path : drop) builder.AddPath(path);
  return builder.Finish().Lines();
}

TEST(ListingOptions, ExplorerOrderPutsFoldersFirstAndSortsBothGroupsAndTheLooseFiles) {
  FakeFileSystem fs;
  fs.Folder(L"C:\\F", {L"a10", L".", L"b", L"a2", L"..", L"z", L"A1", L"j", L"c"})
      .Folder(L"C:\\F\\z", {L"."})
      .Folder(L"C:\\F\\b", {L"."})
      .Link(L"C:\\F\\j")
      .File(L"C:\\d\\a10.txt")
      .File(L"C:\\d\\a2.txt")
      .File(L"C:\\d\\B.txt");
  EXPECT_EQ(Build(fs, {L"C:\\d\\a10.txt", L"C:\\F", L"C:\\d\\B.txt", L"C:\\d\\a2.txt"},
                  setting::ListingOrder::kExplorer, false),
            (Lines{L"[C:\\F]", L"", L"b", L"j", L"z", L"A1", L"a2", L"a10", L"c", L"", kSep, L"",
                   L"[C:\\d]", L"", L"a2.txt", L"a10.txt", L"B.txt"}));
  // The file system's order and the locale's sort of the loose files, as before.
  EXPECT_EQ(Build(fs, {L"C:\\F", L"C:\\d\\a2.txt", L"C:\\d\\a10.txt"},
                  setting::ListingOrder::kFileSystem, false),
            (Lines{L"[C:\\F]", L"", L"a10", L"b", L"a2", L"z", L"A1", L"j", L"c", L"", kSep, L"",
                   L"[C:\\d]", L"", L"a10.txt", L"a2.txt"}));
}

TEST(ListingOptions, WithoutAnExplorerOrderTheFileSystemsOrderStays) {
  FakeFileSystem fs;
  fs.Folder(L"C:\\F", {L"a10", L"a2"}).File(L"C:\\d\\a2").File(L"C:\\d\\a10");
  FakeCollator collator;
  listing::ListingOptions options;
  options.order = setting::ListingOrder::kExplorer;
  listing::ListingBuilder builder(fs, collator, options);
  for (const wchar_t* path : {L"C:\\F", L"C:\\d\\a2", L"C:\\d\\a10"}) builder.AddPath(path);
  EXPECT_EQ(builder.Finish().Lines(), (Lines{L"[C:\\F]", L"", L"a10", L"a2", L"", kSep, L"",
                                             L"[C:\\d]", L"", L"a10", L"a2"}));
}

// Three levels below the dropped folder, with an unreadable folder, a link to
// a folder, a loop the file system marks as nothing (the same identity as a
// folder on the way down) and one to a folder elsewhere, which is entered.
FakeFileSystem Tree() {
  FakeFileSystem fs;
  fs.Folder(L"D:\\写真", {L".", L"..", L"2024", L"memo.txt", L"locked", L"link", L"other"})
      .Folder(L"D:\\写真\\2024", {L".", L"..", L"旅行", L"a.jpg"})
      .Folder(L"D:\\写真\\2024\\旅行", {L".", L"..", L"b10.jpg", L"b9.jpg", L"up"})
      .Link(L"D:\\写真\\link")
      .SameAs(L"D:\\写真\\link", L"D:\\外")
      .SameAs(L"D:\\写真\\2024\\旅行\\up", L"D:\\写真\\2024")
      .SameAs(L"D:\\写真\\other", L"D:\\外")
      .Folder(L"D:\\外", {L"x"})
      .Folder(L"D:\\写真\\locked", {})
      .File(L"D:\\写真\\memo.txt");
  return fs;
}

TEST(ListingOptions, SubfoldersListEverythingBelowDepthFirstWithEachFolderBeforeItsContents) {
  // Folders' file ids asked for one by one, or given with their entries.
  for (const bool idsWithEntries : {false, true}) {
    FakeFileSystem fs = Tree();
    fs.idsWithEntries = idsWithEntries;
    const Lines got =
        Build(fs, {L"D:\\写真", L"D:\\写真\\memo.txt"}, setting::ListingOrder::kFileSystem, true);
    EXPECT_EQ(got, (Lines{L"[D:\\写真]", L"", L"2024", L"2024\\旅行", L"2024\\旅行\\b10.jpg",
                          L"2024\\旅行\\b9.jpg",
                          L"2024\\旅行\\up",  // the same folder as 2024: not entered again
                          L"2024\\a.jpg", L"memo.txt",
                          L"locked",  // cannot be read: listed, and the walk goes on
                          L"link",    // a link: listed, never entered
                          L"other",   // another way to a folder not on the way down
                          L"other\\x", L"", kSep, L"", L"[D:\\写真]", L"", L"memo.txt"}));
    EXPECT_EQ(std::set<std::wstring>(got.begin() + 2, got.begin() + 14).size(), 12u)
        << "nothing listed twice";
    EXPECT_EQ(std::count(fs.patterns.begin(), fs.patterns.end(), L"D:\\写真\\link\\*"), 0);
    EXPECT_EQ(std::count(fs.patterns.begin(), fs.patterns.end(), L"D:\\写真\\2024\\旅行\\up\\*"),
              0);
    // Given with the entries, only the dropped folder's own is asked for.
    if (idsWithEntries) {
      EXPECT_EQ(fs.identified, Lines{L"D:\\写真"});
    }
  }
}

TEST(ListingOptions, SubfoldersInExplorerOrderSortEachFolderFoldersFirst) {
  FakeFileSystem fs = Tree();
  EXPECT_EQ(Build(fs, {L"D:\\写真"}, setting::ListingOrder::kExplorer, true),
            (Lines{L"[D:\\写真]", L"", L"2024", L"2024\\旅行", L"2024\\旅行\\up",
                   L"2024\\旅行\\b9.jpg", L"2024\\旅行\\b10.jpg", L"2024\\a.jpg", L"link",
                   L"locked", L"other", L"other\\x", L"memo.txt", L""}));
}

TEST(ListingOptions, SubfoldersOfADriveRootAndAFlatFolderKeepTheirShapes) {
  FakeFileSystem fs;
  fs.Folder(L"Q:\\", {L"s", L"t"}).Folder(L"Q:\\s", {L".", L"u"}).Folder(L"C:\\E", {L".", L".."});
  EXPECT_EQ(Build(fs, {L"Q:\\", L"C:\\E", L"C:\\gone"}, setting::ListingOrder::kFileSystem, true),
            (Lines{L"[Q:\\]", L"", L"s", L"s\\u", L"t", L"", kSep, L"", L"[C:\\E]", L"", L"", kSep,
                   L"", L"[C:\\gone]", L""}));
  // The root's own delimiter is not doubled below it.
  EXPECT_EQ(fs.patterns, (Lines{L"Q:\\\\*", L"Q:\\s\\*", L"C:\\E\\*", L"C:\\gone\\*"}));
}

TEST(ListingOptions, SubfoldersWhereTheFileSystemKeepsNoFileIdsAreAllEntered) {
  // Every folder gets the same placeholder, with its entry, from Identify
  // or both: none of them may look already on the way down.
  auto deep = [] {
    FakeFileSystem fs;
    fs.Folder(L"\\\\nas\\s", {L".", L"..", L"a", L"b", L"top.txt"})
        .Folder(L"\\\\nas\\s\\a", {L"a", L"1.txt"})
        .Folder(L"\\\\nas\\s\\a\\a", {L"a"})
        .Folder(L"\\\\nas\\s\\a\\a\\a", {L"2.txt"})
        .Folder(L"\\\\nas\\s\\b", {L"3.txt"});
    fs.idsWithEntries = true;
    return fs;
  };
  const Lines whole{L"[\\\\nas\\s]", L"",  L"a",        L"a\\a",    L"a\\a\\a", L"a\\a\\a\\2.txt",
                    L"a\\1.txt",     L"b", L"b\\3.txt", L"top.txt", L""};
  const struct {
    std::optional<std::uint64_t> withEntries, fromIdentify;
  } cases[] = {
      {0, std::nullopt}, {0, 0}, {~std::uint64_t{0}, ~std::uint64_t{0}}, {std::nullopt, 0}};
  for (const auto& c : cases) {
    FakeFileSystem fs = deep();
    fs.placeholderWithEntries = c.withEntries;
    fs.placeholderFromIdentify = c.fromIdentify;
    EXPECT_EQ(Build(fs, {L"\\\\nas\\s"}, setting::ListingOrder::kFileSystem, true), whole)
        << c.withEntries.value_or(1) << " " << c.fromIdentify.value_or(1);
  }

  // Placeholders with the entries and real identities from Identify: a loop
  // is still known by its identity.
  FakeFileSystem fs = Tree();
  fs.idsWithEntries = true;
  fs.placeholderWithEntries = 0;
  const Lines got = Build(fs, {L"D:\\写真"}, setting::ListingOrder::kFileSystem, true);
  EXPECT_EQ(std::count(got.begin(), got.end(), L"2024\\旅行\\b9.jpg"), 1);
  EXPECT_EQ(std::count(fs.patterns.begin(), fs.patterns.end(), L"D:\\写真\\2024\\旅行\\up\\*"), 0);
}

TEST(ListingOptions, AFolderWithoutAnIdentityIsEnteredUnlessItsPathIsOnTheWayDown) {
  // No identity at all, not even for the dropped folder. A folder whose
  // name is empty has the path of the one it lies in: on the way down.
  class NoIdentities final : public listing::FileSystemView {
   public:
    bool IsFolder(std::wstring_view) override { return true; }
    bool Enumerate(std::wstring_view pattern, listing::EntrySink& sink) override {
      if (++enumerated > 10) return false;  // a walk that goes round stops here
      if (pattern == L"C:\\R\\\\*") {
        sink.OnEntry({L"sub", listing::EntryKind::kFolder, std::nullopt});
        sink.OnEntry({L"", listing::EntryKind::kFolder, 0});
      } else if (pattern == L"C:\\R\\sub\\*") {
        sink.OnEntry({L"deeper", listing::EntryKind::kFile, std::nullopt});
      } else {
        return false;
      }
      return true;
    }
    std::optional<listing::FolderId> Identify(std::wstring_view) override { return std::nullopt; }
    int enumerated = 0;
  } fs;
  FakeCollator collator;
  listing::ListingOptions options;
  options.subfolders = true;
  listing::ListingBuilder builder(fs, collator, options);
  builder.AddPath(L"C:\\R\\");
  EXPECT_EQ(builder.Finish().Lines(), (Lines{L"[C:\\R\\]", L"", L"sub", L"sub\\deeper", L"", L""}));
  EXPECT_EQ(fs.enumerated, 2);
}

TEST(ListingOptions, SubfoldersAgreeWithTheRecursiveReferenceOnSampleTrees) {
  // A few fixed inputs of the fuzz target, so the native suite holds the
  // walk to the reference on every run.
  const std::vector<std::vector<std::uint8_t>> inputs = {
      {0, 1, 0, 1, 8, 3, 1, 3, 0, 2, 1, 4, 2, 0, 9},
      {3, 1, 0, 1, 1, 1, 2, 3, 5, 3, 2, 4, 1, 6, 0, 5, 17},
      {2, 1, 0, 1, 1, 1, 2, 1, 3, 3, 0, 3, 1, 3, 2, 3, 3, 3, 4, 2, 4, 5, 2}};
  for (const auto& input : inputs) {
    for (const setting::ListingOrder order :
         {setting::ListingOrder::kFileSystem, setting::ListingOrder::kExplorer}) {
      // File ids, or a file system's placeholder for none with every entry
      // and from Identify, which leaves the unmarked loops to be entered.
      for (const bool placeholders : {false, true}) {
        fuzz::FuzzTree tree = fuzz::MakeTree(input.data(), input.size());
        tree.fs.idsWithEntries = order == setting::ListingOrder::kExplorer;
        if (placeholders) tree.fs.placeholderWithEntries = tree.fs.placeholderFromIdentify = 0;
        const Lines expected =
            fuzz::Walk(tree.fs, tree.root, order == setting::ListingOrder::kExplorer);
        EXPECT_GT(expected.size(), 6u) << "the sample tree has entries";
        EXPECT_EQ(Build(tree.fs, {tree.root}, order, true), expected);
      }
    }
  }
}

}  // namespace
}  // namespace mirelon
