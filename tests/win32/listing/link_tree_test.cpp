// Links to folders on the real file system, in the tree with_link_tree.sh
// makes from the Linux side (its top folder in MIRELON_LINK_TREE): a link is
// listed and never entered, and a folder already on the way down is never
// entered again even where nothing marks it as a link.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>

#include "listing/win32/find_file_system_view.h"
#include "support/real_listing.h"

namespace mirelon {
namespace {

using tests::Kinds;
using Lines = std::vector<std::wstring>;

std::wstring Top() {
  wchar_t path[MAX_PATH];
  const DWORD n = ::GetEnvironmentVariableW(L"MIRELON_LINK_TREE", path, MAX_PATH);
  return n > 0 && n < MAX_PATH ? std::wstring(path, n) : std::wstring();
}

// The real file system with the reparse mark hidden: every link a plain
// folder, as a loop the file system does not mark would look.
class Unmarked final : public listing::FileSystemView {
 public:
  explicit Unmarked(listing::FileSystemView& real) : real_(real) {}
  bool IsFolder(std::wstring_view path) override { return real_.IsFolder(path); }
  bool Enumerate(std::wstring_view pattern, listing::EntrySink& sink) override {
    struct Unmark final : listing::EntrySink {
      explicit Unmark(listing::EntrySink& to) : to_(to) {}
      void OnEntry(const listing::FoundEntry& entry) override {
        listing::FoundEntry unmarked = entry;
        if (entry.kind == listing::EntryKind::kLinkedFolder)
          unmarked.kind = listing::EntryKind::kFolder;
        to_.OnEntry(unmarked);
      }
      listing::EntrySink& to_;
    } unmark(sink);
    return real_.Enumerate(pattern, unmark);
  }
  std::optional<listing::FolderId> Identify(std::wstring_view path) override {
    return real_.Identify(path);
  }

 private:
  listing::FileSystemView& real_;
};

Lines Walk(listing::FileSystemView& fs, const std::wstring& top) {
  setting::TSetting setting;
  setting.Order = setting::ListingOrder::kExplorer;
  setting.Subfolders = true;
  return tests::BuildListing(fs, {top}, setting);
}

class LinkTree : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(top_.empty()) << "run through tests/support/with_link_tree.sh";
  }
  const std::wstring top_ = Top();
};

TEST_F(LinkTree, ALinkToAFolderIsAReparsePointWithItsTargetsIdentity) {
  for (const setting::ListingEncoding encoding :
       {setting::ListingEncoding::kUtf8, setting::ListingEncoding::kShiftJis}) {
    listing::win32::FindFileSystemView fs(encoding);
    Kinds kinds;
    ASSERT_TRUE(fs.Enumerate(top_ + L"\\a\\*", kinds));
    EXPECT_EQ(kinds.entries, (std::set<std::pair<std::wstring, listing::EntryKind>>{
                                 {L"b", listing::EntryKind::kFolder},
                                 {L"loop", listing::EntryKind::kLinkedFolder}}));
    const auto top = fs.Identify(top_);
    ASSERT_TRUE(top);
    EXPECT_EQ(fs.Identify(top_ + L"\\a\\loop"), top);
    EXPECT_NE(fs.Identify(top_ + L"\\a"), top);
  }
}

TEST_F(LinkTree, LinksAreListedAndNeverEnteredAndTheWalkEnds) {
  const Lines expected = {
      L"[" + top_ + L"]",   L"",        L"a",   L"a\\b", L"a\\b\\c", L"a\\b\\c\\up",
      L"a\\b\\c\\file.txt", L"a\\loop", L"out", L""};
  for (const setting::ListingEncoding encoding :
       {setting::ListingEncoding::kUtf8, setting::ListingEncoding::kShiftJis}) {
    listing::win32::FindFileSystemView fs(encoding);
    EXPECT_EQ(Walk(fs, top_), expected);
  }
}

TEST_F(LinkTree, WithoutTheMarkAFolderOnTheWayDownIsStillNotEnteredAgain) {
  // The loops end by identity; the link off the way is an ordinary folder now.
  listing::win32::FindFileSystemView real(setting::ListingEncoding::kUtf8);
  Unmarked fs(real);
  EXPECT_EQ(Walk(fs, top_),
            (Lines{L"[" + top_ + L"]", L"", L"a", L"a\\b", L"a\\b\\c", L"a\\b\\c\\up",
                   L"a\\b\\c\\file.txt", L"a\\loop", L"out", L"out\\inside.txt", L""}));
}

}  // namespace
}  // namespace mirelon
