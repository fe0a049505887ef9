#include "listing/win32/find_file_system_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/temp_tree.h"
#include "support/text.h"
#include "win32/codepage.h"
#include "win32/redirection_guard.h"
#include "win32/unique_handle.h"

namespace mirelon {
namespace {

using testing::TempTree;

class Collect final : public EntrySink {
 public:
  void OnEntry(std::wstring_view name) override { names.emplace_back(name); }
  std::vector<std::wstring> Sorted() const {
    auto copy = names;
    std::sort(copy.begin(), copy.end());
    return copy;
  }
  std::vector<std::wstring> names;
};

TEST(FindFileSystemView, IsFolderAnswersTrueForFoldersAndUnreadablePaths) {
  TempTree dir;
  const std::wstring folder = dir.MakeFolder(L"日本語フォルダ");
  const std::wstring file = dir.MakeFile(L"ファイル①.txt");
  const std::wstring hidden = dir.MakeFile(L"隠し.txt", "", FILE_ATTRIBUTE_HIDDEN);
  win32::FindFileSystemView fs;
  EXPECT_TRUE(fs.IsFolder(folder));
  EXPECT_FALSE(fs.IsFolder(file));
  EXPECT_FALSE(fs.IsFolder(hidden));
  EXPECT_TRUE(fs.IsFolder(dir / L"no such thing")) << "a failed query counts as a folder";
  EXPECT_TRUE(fs.IsFolder(dir / L"no folder\\x.txt"));
}

TEST(FindFileSystemView, EnumeratesEveryEntryByNameInTheNarrowCodePage) {
  TempTree dir;
  const std::wstring folder = dir.MakeFolder(L"日本語フォルダ");
  const std::wstring base = L"日本語フォルダ\\";
  dir.MakeFolder(base + L"サブ");
  dir.MakeFile(base + L"ファイル①.txt");
  dir.MakeFile(base + L".hidden", "", FILE_ATTRIBUTE_HIDDEN);
  dir.MakeFile(base + L"sys", "", FILE_ATTRIBUTE_SYSTEM);
  dir.MakeFile(base + L"한.txt");  // not in code page 932

  win32::FindFileSystemView fs;
  Collect entries;
  ASSERT_TRUE(fs.Enumerate(folder + L"\\*", entries));
  // The name the narrow enumeration can deliver for 한.txt is its round trip
  // through the code page; it must not be the original.
  const std::wstring replaced = win32::Widen(win32::Narrow(L"한.txt"));
  ASSERT_NE(replaced, L"한.txt");
  std::vector<std::wstring> expected = {L".", L"..", L".hidden", L"sys", L"サブ",
                                        L"ファイル①.txt", replaced};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(entries.Sorted(), expected);
}

TEST(FindFileSystemView, EmptyFolderYieldsDotEntriesAndMissingFolderCannotStart) {
  TempTree dir;
  const std::wstring empty = dir.MakeFolder(L"空");
  win32::FindFileSystemView fs;
  Collect entries;
  EXPECT_TRUE(fs.Enumerate(empty + L"\\*", entries));
  EXPECT_EQ(entries.Sorted(), (std::vector<std::wstring>{L".", L".."}));

  Collect none;
  EXPECT_FALSE(fs.Enumerate(dir / L"gone\\*", none));
  EXPECT_FALSE(fs.Enumerate(dir.MakeFile(L"f.txt") + L"\\*", none));
  EXPECT_TRUE(none.names.empty());
}

TEST(FindFileSystemView, DriveRootPatternWithTwoBackslashesStillEnumerates) {
  win32::FindFileSystemView fs;
  wchar_t windows[MAX_PATH];
  ::GetWindowsDirectoryW(windows, MAX_PATH);
  const std::wstring root = std::wstring(windows, 3);  // "C:\"
  Collect entries;
  EXPECT_TRUE(fs.Enumerate(root + L"\\*", entries));
  EXPECT_FALSE(entries.names.empty());
}

// A 32-bit program on 64-bit Windows: System32 must be listed as what it
// is, not as SysWOW64 under System32's header. The test command runs this
// case in a 64-bit prefix wherever the host runs 32-bit code.
TEST(FindFileSystemView, System32IsListedAsItselfUnderWow64) {
  BOOL wow64 = FALSE;
  if (!::IsWow64Process(::GetCurrentProcess(), &wow64) || !wow64)
    GTEST_SKIP() << "not a 32-bit program on 64-bit Windows: there is no redirection to undo";
  wchar_t windows[MAX_PATH];
  const UINT n = ::GetWindowsDirectoryW(windows, MAX_PATH);
  ASSERT_GT(n, 0u);
  const std::wstring system32 = std::wstring(windows, n) + L"\\System32";

  // What System32 really holds, and what this program would see there.
  auto wideListing = [](const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW entry;
    win32::FindHandle find(::FindFirstFileW((folder + L"\\*").c_str(), &entry));
    if (find) {
      do names.emplace_back(entry.cFileName);
      while (::FindNextFileW(find.get(), &entry));
    }
    std::sort(names.begin(), names.end());
    return names;
  };
  std::vector<std::wstring> real, redirected = wideListing(system32);
  {
    win32::RedirectionOff off;
    real = wideListing(system32);
  }
  ASSERT_NE(real, redirected) << "System32 and SysWOW64 hold the same names here";

  win32::FindFileSystemView fs;
  Collect entries;
  ASSERT_TRUE(fs.Enumerate(system32 + L"\\*", entries));
  EXPECT_EQ(entries.Sorted(), real);
  // A file only the 64-bit System32 holds is no unreadable folder.
  const auto only64 = std::find_if(real.begin(), real.end(), [&](const std::wstring& name) {
    return name.find(L'.') != std::wstring::npos &&
           !std::binary_search(redirected.begin(), redirected.end(), name);
  });
  ASSERT_NE(only64, real.end());
  EXPECT_FALSE(fs.IsFolder(system32 + L"\\" + *only64)) << *only64;
}

}  // namespace
}  // namespace mirelon
