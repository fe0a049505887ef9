// The output options of the listing: Explorer's order and the walk below each
// dropped folder, over the in-memory file system.
#include <gtest/gtest.h>

#include <set>

#include "fakes/file_system.h"
#include "fuzz/listing_walk_reference.h"
#include "listing/listing_builder.h"

namespace mirelon {
namespace {

using testing::FakeCollator;
using testing::FakeExplorerOrder;
using testing::FakeFileSystem;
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

TEST(ListingOptions, AFolderWithoutAnIdentityIsListedWithoutContents) {
  // The root's identity cannot be had either: it is listed all the same.
  class NoIdentities final : public listing::FileSystemView {
   public:
    bool IsFolder(std::wstring_view) override { return true; }
    bool Enumerate(std::wstring_view pattern, listing::EntrySink& sink) override {
      if (pattern == L"C:\\R\\*")
        sink.OnEntry({L"sub", listing::EntryKind::kFolder, std::nullopt});
      else if (pattern == L"C:\\R\\sub\\*")
        sink.OnEntry({L"deeper", listing::EntryKind::kFile, std::nullopt});
      else
        return false;
      return true;
    }
    std::optional<listing::FolderId> Identify(std::wstring_view) override { return std::nullopt; }
  } fs;
  FakeCollator collator;
  listing::ListingOptions options;
  options.subfolders = true;
  listing::ListingBuilder builder(fs, collator, options);
  builder.AddPath(L"C:\\R");
  EXPECT_EQ(builder.Finish().Lines(), (Lines{L"[C:\\R]", L"", L"sub", L""}));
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
      reference::FuzzTree tree = reference::MakeTree(input.data(), input.size());
      tree.fs.idsWithEntries = order == setting::ListingOrder::kExplorer;
      Lines expected{L"[" + tree.root + L"]", L""};
      reference::ListBelow(tree.fs, tree.root, L"", order == setting::ListingOrder::kExplorer,
                           {*tree.fs.Identify(tree.root)}, expected);
      expected.emplace_back();
      EXPECT_GT(expected.size(), 6u) << "the sample tree has entries";
      EXPECT_EQ(Build(tree.fs, {tree.root}, order, true), expected);
    }
  }
}

}  // namespace
}  // namespace mirelon
