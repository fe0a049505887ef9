#include "listing/win32/find_file_system_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/temp_tree.h"
#include "support/text.h"
#include "win32/codepage.h"
#include "win32/redirection_off.h"
#include "win32/unique_handle.h"

namespace mirelon {
namespace {

using tests::TempTree;

class Collect final : public listing::EntrySink {
 public:
  void OnEntry(const listing::FoundEntry& entry) override { names.emplace_back(entry.name); }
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
  listing::win32::FindFileSystemView fs;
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

  listing::win32::FindFileSystemView fs;
  Collect entries;
  ASSERT_TRUE(fs.Enumerate(folder + L"\\*", entries));
  // The name the narrow enumeration can deliver for 한.txt is its round trip
  // through the code page; it must not be the original.
  const std::wstring replaced = win32::Widen(win32::Narrow(L"한.txt"));
  ASSERT_NE(replaced, L"한.txt");
  std::vector<std::wstring> expected = {
      L".", L"..", L".hidden", L"sys", L"サブ", L"ファイル①.txt", replaced};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(entries.Sorted(), expected);
}

TEST(FindFileSystemView, EmptyFolderYieldsDotEntriesAndMissingFolderCannotStart) {
  TempTree dir;
  const std::wstring empty = dir.MakeFolder(L"空");
  listing::win32::FindFileSystemView fs;
  Collect entries;
  EXPECT_TRUE(fs.Enumerate(empty + L"\\*", entries));
  EXPECT_EQ(entries.Sorted(), (std::vector<std::wstring>{L".", L".."}));

  Collect none;
  EXPECT_FALSE(fs.Enumerate(dir / L"gone\\*", none));
  EXPECT_FALSE(fs.Enumerate(dir.MakeFile(L"f.txt") + L"\\*", none));
  EXPECT_TRUE(none.names.empty());
}

TEST(FindFileSystemView, DriveRootPatternWithTwoBackslashesStillEnumerates) {
  listing::win32::FindFileSystemView fs;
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
  // A file that only the real System32 holds, put there for this test.
  const std::wstring marker = system32 + L"\\mirelon-wow64-marker.txt";
  {
    win32::RedirectionOff off;
    win32::FileHandle file(::CreateFileW(marker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(file) << "cannot write into the real System32";
  }
  struct RemoveMarker {
    const std::wstring& path;
    ~RemoveMarker() {
      win32::RedirectionOff off;
      ::DeleteFileW(path.c_str());
    }
  } removeMarker{marker};
  ASSERT_EQ(::GetFileAttributesW(marker.c_str()), INVALID_FILE_ATTRIBUTES)
      << "redirection is not on for this program, so nothing here tests undoing it";

  listing::win32::FindFileSystemView fs;
  Collect entries;
  ASSERT_TRUE(fs.Enumerate(system32 + L"\\*", entries));
  EXPECT_NE(std::find(entries.names.begin(), entries.names.end(), L"mirelon-wow64-marker.txt"),
            entries.names.end())
      << "System32 was listed as SysWOW64";
  EXPECT_FALSE(fs.IsFolder(marker)) << "a file of the real System32 counted as unreadable";
  // Redirection is back on for everything else the thread does.
  EXPECT_EQ(::GetFileAttributesW(marker.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace mirelon
