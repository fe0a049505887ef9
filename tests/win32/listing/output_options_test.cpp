// The output options against the real system: the wide view's names and
// kinds (every name, past MAX_PATH too), Explorer's order as the system's own
// comparison gives it, and the walk below a real tree in both encodings.
#include <windows.h>
#include <shlwapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "listing/listing_builder.h"
#include "listing/win32/drop_listing.h"
#include "listing/win32/find_file_system_view.h"
#include "listing/win32/logical_explorer_order.h"
#include "listing/win32/sort_key_collator.h"
#include "support/real_listing.h"
#include "support/temp_tree.h"
#include "win32/codepage.h"
#include "win32/unique_handle.h"

namespace mirelon {
namespace {

using tests::BuildListing;
using tests::Kinds;
using tests::TempTree;
using Lines = std::vector<std::wstring>;

// Names that code page 932 cannot spell, and two that it can.
const std::wstring kKorean = L"한국.txt";
// The same visible name twice: here é is one code unit, below it is e followed by a combining
// accent. The file system does not normalize names, so one folder holds both as separate files.
const std::wstring kComposed = L"caf\u00E9.txt";
const std::wstring kDecomposed = L"cafe\u0301.txt";
const std::wstring kEmoji = L"\U0001F600.txt";
const std::wstring kYoshinoya = L"\U00020BB7野家.txt";
const std::wstring kCircled = L"①.txt";

// Sorted by the system's comparison, called here directly.
Lines Logical(Lines names) {
  // StrCmpLogicalW returns a negative, zero or positive number, and only a negative one means
  // less. Going straight to the system keeps the expected order independent of the code under
  // test.
  std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
    return ::StrCmpLogicalW(a.c_str(), b.c_str()) < 0;
  });
  return names;
}

TEST(WideFileSystemView, FindsEveryNameWithItsKindWhereTheNarrowOneCannot) {
  TempTree dir;
  const std::wstring folder = dir.MakeFolder(L"名前");
  for (const std::wstring& name : {kKorean, kComposed, kDecomposed, kEmoji, kYoshinoya, kCircled})
    dir.MakeFile(L"名前\\" + name);
  // In code page 932 the last byte of both 表 and ソ equals that of a backslash, so code that split
  // paths byte by byte would cut these names in two.
  dir.MakeFolder(L"名前\\表示");
  dir.MakeFolder(L"名前\\ソフト");

  listing::win32::FindFileSystemView wide(setting::ListingEncoding::kUtf8);
  Kinds kinds;
  ASSERT_TRUE(wide.Enumerate(folder + L"\\*", kinds));
  // A set, because the order of enumeration is not what is tested here. It also has no room for
  // the entries "." and "..".
  const std::set<std::pair<std::wstring, listing::EntryKind>> expected = {
      {kKorean, listing::EntryKind::kFile},     {kComposed, listing::EntryKind::kFile},
      {kDecomposed, listing::EntryKind::kFile}, {kEmoji, listing::EntryKind::kFile},
      {kYoshinoya, listing::EntryKind::kFile},  {kCircled, listing::EntryKind::kFile},
      {L"表示", listing::EntryKind::kFolder},   {L"ソフト", listing::EntryKind::kFolder}};
  EXPECT_EQ(kinds.entries, expected);

  EXPECT_FALSE(wide.IsFolder(folder + L"\\" + kEmoji)) << "found as the file it is";
  EXPECT_TRUE(wide.IsFolder(folder + L"\\表示"));
  listing::win32::FindFileSystemView narrow;
  // The two views disagree on the same path: the narrow one finds nothing under the replaced name
  // and answers folder, while the wide one finds the file.
  EXPECT_TRUE(narrow.IsFolder(folder + L"\\" + kEmoji)) << "the narrow name matches nothing";

  // Two folders have two identities; one folder asked twice has one.
  const auto shown = wide.Identify(folder + L"\\表示");
  // Stops here when there is no identity, since two empty results would compare equal below and
  // prove nothing.
  ASSERT_TRUE(shown);
  EXPECT_EQ(wide.Identify(folder + L"\\表示"), shown);
  EXPECT_NE(wide.Identify(folder + L"\\ソフト"), shown);
  // The identity belongs to the folder and not to the way it was reached, so both views must agree
  // on it.
  EXPECT_EQ(narrow.Identify(folder + L"\\表示"), shown);
  EXPECT_FALSE(wide.Identify(folder + L"\\無い"));
}

TEST(WideFileSystemView, ReachesAFolderPastMaxPath) {
  TempTree dir;
  std::wstring deep = dir.Path();
  const std::wstring part(60, L'長');
  // MAX_PATH is 260, so the loop runs until the path has at least 280 characters. Each round adds
  // 61, a backslash and 60 letters: from a temporary path of 40 it would pass 101, 162 and 223 and
  // stop at 284. Each part stays well below the file system's limit of 255 for one name.
  while (deep.size() < MAX_PATH + 20) {
    deep += L"\\" + part;
    ASSERT_TRUE(::CreateDirectoryW(listing::win32::LongPathForm(deep).c_str(), nullptr))
        << deep.size();
  }
  const std::wstring file = deep + L"\\" + kEmoji;
  // Opened without sharing, so the handle has to be closed before the listing and the removal
  // below.
  HANDLE h = ::CreateFileW(listing::win32::LongPathForm(file).c_str(), GENERIC_WRITE, 0, nullptr,
                           CREATE_NEW, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  ::CloseHandle(h);

  listing::win32::FindFileSystemView wide(setting::ListingEncoding::kUtf8);
  setting::TSetting setting;
  setting.Encoding = setting::ListingEncoding::kUtf8;
  // The folder's block ends with a blank line, then come the separator and the block of the loose
  // file, headed by its parent folder. Both headings show the path as it was dropped, without the
  // long form's prefix.
  EXPECT_EQ(BuildListing(wide, {deep, file}, setting),
            (Lines{L"[" + deep + L"]", L"", kEmoji, L"", std::wstring(listing::kSeparatorLine), L"",
                   L"[" + deep + L"]", L"", kEmoji}));

  // Long paths are not the temporary tree's to remove.
  ::DeleteFileW(listing::win32::LongPathForm(file).c_str());
  // Goes from the deepest folder up, as RemoveDirectoryW takes only empty ones. Cutting at the
  // last backslash gives the parent, and the loop ends at the temporary tree's own path.
  while (deep.size() > dir.Path().size()) {
    ::RemoveDirectoryW(listing::win32::LongPathForm(deep).c_str());
    deep.resize(deep.rfind(L'\\'));
  }
}

TEST(ExplorerOrder, IsTheSystemsComparisonWithFoldersFirstInTheBlockAndForLooseFiles) {
  TempTree dir;
  const std::wstring folder = dir.MakeFolder(L"順");
  // Runs of digits of different length, a capital between small letters, full width digits and
  // punctuation: names on which a plain comparison of code units and the system's logical one can
  // differ.
  const Lines files = {L"a2", L"a10", L"A1", L"ファイル２", L"ファイル１０", L"x-1", L"x_1"};
  Lines loose;
  // Dropped in the order of creation, which is not the sorted one, so the loose files too must
  // really be sorted.
  for (const std::wstring& name : files) loose.push_back(dir.MakeFile(L"順\\" + name));
  // By name alone b would come after the names in a, so its place at the top can only come from
  // being a folder.
  dir.MakeFolder(L"順\\b");

  setting::TSetting setting;
  setting.Order = setting::ListingOrder::kExplorer;
  for (const setting::ListingEncoding encoding :
       {setting::ListingEncoding::kShiftJis, setting::ListingEncoding::kUtf8}) {
    setting.Encoding = encoding;
    listing::win32::FindFileSystemView fs(encoding);
    const Lines block = BuildListing(fs, {folder}, setting);
    Lines expected{L"[" + folder + L"]", L"", L"b"};
    for (const std::wstring& name : Logical(files)) expected.push_back(name);
    expected.emplace_back();
    EXPECT_EQ(block, expected);
    // A broken call cannot pass: digits count as numbers, letters ignore case.
    ASSERT_GE(block.size(), 6u);
    // Skips the heading and the blank line. By characters a10 would come before a2, and by code
    // units with respect to case all is not shown by A1 alone, so the three together pin the order
    // 1, 2, 10.
    EXPECT_EQ(Lines(block.begin() + 2, block.begin() + 6), (Lines{L"b", L"A1", L"a2", L"a10"}));

    // Loose files get the heading of their common parent. The folder b was not dropped and is
    // missing here, and no blank line closes the block.
    Lines expectedLoose{L"[" + folder + L"]", L""};
    for (const std::wstring& name : Logical(files)) expectedLoose.push_back(name);
    EXPECT_EQ(BuildListing(fs, loose, setting), expectedLoose);
  }
}

TEST(Subfolders, AWalkOfARealTreeInUtf8AndInTheNarrowCodePage) {
  TempTree dir;
  const std::wstring top = dir.MakeFolder(L"上");
  dir.MakeFile(L"上\\f1\\f2\\f3\\deep.txt");
  dir.MakeFile(L"上\\f1\\y.txt");
  dir.MakeFile(L"上\\한국\\" + kEmoji);
  dir.MakeFile(L"上\\z.txt");

  setting::TSetting setting;
  setting.Order = setting::ListingOrder::kExplorer;
  setting.Subfolders = true;
  setting.Encoding = setting::ListingEncoding::kUtf8;
  listing::win32::FindFileSystemView wide(setting::ListingEncoding::kUtf8);
  // The contents of a folder follow right after its own line, each written as a path relative to
  // the dropped folder. On every level folders come before files, so f1\f2 and all below it
  // precede f1\y.txt, and z.txt is last.
  Lines expected{L"[" + top + L"]",
                 L"",
                 L"f1",
                 L"f1\\f2",
                 L"f1\\f2\\f3",
                 L"f1\\f2\\f3\\deep.txt",
                 L"f1\\y.txt",
                 L"한국",
                 L"한국\\" + kEmoji,
                 L"z.txt",
                 L""};
  EXPECT_EQ(BuildListing(wide, {top}, setting), expected);

  // The narrow functions cannot reach 한국 by the name they give it: it is
  // listed without contents, and the walk goes on.
  setting.Encoding = setting::ListingEncoding::kShiftJis;
  listing::win32::FindFileSystemView narrow;
  // The trip to the narrow code page and back gives the name as the narrow functions report it, so
  // the replacement characters need not be spelled out here.
  const std::wstring replaced = win32::Widen(win32::Narrow(L"한국"));
  // If the code page could spell the name, nothing would be replaced and the rest of the test
  // would show nothing.
  ASSERT_NE(replaced, L"한국");
  // Where the replaced name sorts against f1 is left to the system's comparison.
  const Lines folders = Logical({L"f1", replaced});
  expected = {L"[" + top + L"]", L""};
  for (const std::wstring& folder : folders) {
    if (folder == replaced) {
      expected.push_back(replaced);
    } else {
      for (const wchar_t* line :
           {L"f1", L"f1\\f2", L"f1\\f2\\f3", L"f1\\f2\\f3\\deep.txt", L"f1\\y.txt"})
        expected.push_back(line);
    }
  }
  expected.push_back(L"z.txt");
  expected.emplace_back();
  EXPECT_EQ(BuildListing(narrow, {top}, setting), expected);
}

TEST(Subfolders, NamesEndingInADotOrASpaceAreEachListedUnderTheirOwnName) {
  // Made through "\\?\", as SMB or WSL make such names: the plain form of
  // "x." names x, and of "c." names c.
  TempTree dir;
  const std::wstring top = dir.MakeFolder(L"点");
  // With this prefix the system takes the path as it stands. Without it, a dot or a space at the
  // end of a name is dropped, and x. would lead to x.
  const std::wstring exact = L"\\\\?\\" + top + L"\\";
  // Parents stand before their children: creation needs this order and the removal walks it
  // backwards.
  const Lines folders = {L"x", L"x.", L"x.\\c", L"x.\\c.", L"y "};
  const Lines files = {L"x\\a.txt", L"x.\\b.txt", L"x.\\c\\plain.txt", L"x.\\c.\\d.txt",
                       L"y \\e.txt"};
  // The temporary tree's removal takes plain paths: these go first.
  struct Removal {
    const std::wstring& exact;
    const Lines& folders;
    const Lines& files;
    // Runs before the temporary tree's destructor, as removal is declared after dir, and also when
    // an assertion ends the test early. Files go first, then the folders from the innermost out.
    ~Removal() {
      for (const std::wstring& file : files) ::DeleteFileW((exact + file).c_str());
      for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder)
        ::RemoveDirectoryW((exact + *folder).c_str());
    }
  } removal{exact, folders, files};
  for (const std::wstring& folder : folders)
    ASSERT_TRUE(::CreateDirectoryW((exact + folder).c_str(), nullptr)) << folder;
  for (const std::wstring& file : files) {
    win32::FileHandle made(::CreateFileW((exact + file).c_str(), GENERIC_WRITE, 0, nullptr,
                                         CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(made) << file;
  }

  listing::win32::SortKeyCollator collator;
  listing::win32::LogicalExplorerOrder explorer;
  setting::TSetting setting;
  setting.Subfolders = true;
  // Every file name occurs once, so a walk that lost the dot of x. would show a.txt there in place
  // of b.txt, and one that lost the dot of c. would show plain.txt twice.
  const Lines whole{L"[" + top + L"]",
                    L"",
                    L"x",
                    L"x\\a.txt",
                    L"x.",
                    L"x.\\b.txt",
                    L"x.\\c",
                    L"x.\\c\\plain.txt",
                    L"x.\\c.",
                    L"x.\\c.\\d.txt",
                    L"y ",
                    L"y \\e.txt",
                    L""};
  // Each folder under its own name, also when dropped itself.
  for (const setting::ListingEncoding encoding :
       {setting::ListingEncoding::kUtf8, setting::ListingEncoding::kShiftJis}) {
    setting.Encoding = encoding;
    listing::win32::FindFileSystemView fs(encoding);
    EXPECT_EQ(listing::win32::ListDrop({top}, setting, {fs, collator, explorer}).Lines(), whole)
        << static_cast<int>(encoding);
    // The heading keeps the dot of the dropped folder, and the entries are relative to it, with c
    // and c. still apart.
    EXPECT_EQ(listing::win32::ListDrop({top + L"\\x."}, setting, {fs, collator, explorer}).Lines(),
              (Lines{L"[" + top + L"\\x.]", L"", L"b.txt", L"c", L"c\\plain.txt", L"c.",
                     L"c.\\d.txt", L""}))
        << static_cast<int>(encoding);
  }
}

}  // namespace
}  // namespace mirelon
