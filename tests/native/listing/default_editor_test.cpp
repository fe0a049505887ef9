#include "listing/default_editor.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace mirelon::listing {
namespace {

// The files that exist, and every name asked about.
class FileSet final : public setting::ExistenceChecks {
 public:
  explicit FileSet(std::set<std::wstring> files) : files_(std::move(files)) {}
  bool FolderExists(const std::wstring&) override { return false; }
  bool FileExists(const std::wstring& path) override {
    asked.push_back(path);
    return files_.count(path) != 0;
  }
  std::vector<std::wstring> asked;

 private:
  std::set<std::wstring> files_;
};

const EditorFolders kFolders{L"C:\\Windows\\system32", L"C:\\Windows",
                             L".;tools;C:;\\rooted;\"C:\\Program Files\\Ed\";"
                             L"C:\\Users\\a\\AppData\\Local\\Microsoft\\WindowsApps\\;"
                             L"\\\\server\\share\\bin"};

TEST(DefaultEditorPath, SystemFolderThenWindowsFolderThenTheAbsoluteFoldersOfPath) {
  const std::wstring system = L"C:\\Windows\\system32\\notepad.exe",
                     windows = L"C:\\Windows\\notepad.exe",
                     alias = L"C:\\Users\\a\\AppData\\Local\\Microsoft\\WindowsApps\\notepad.exe",
                     share = L"\\\\server\\share\\bin\\notepad.exe";
  // Copies where the system's own search for a bare name would look first:
  // the current folder, folders relative to it and to the current drive.
  const std::set<std::wstring> planted = {L"notepad.exe", L".\\notepad.exe", L"tools\\notepad.exe",
                                          L"C:notepad.exe", L"\\rooted\\notepad.exe"};
  const struct {
    const char* what;
    std::set<std::wstring> files;
    std::optional<std::wstring> found;
  } cases[] = {
      {"the system folder's", {system, windows, alias}, system},
      {"no classic Notepad in System32", {windows, alias}, windows},
      {"nor in the Windows folder: the alias on PATH", {alias, share}, alias},
      {"on a share named by PATH", {share}, share},
      {"nowhere but where it was planted", {}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::set<std::wstring> files = c.files;
    files.insert(planted.begin(), planted.end());
    FileSet fileSet(files);
    EXPECT_EQ(DefaultEditorPath(L"notepad.exe", kFolders, fileSet), c.found);
    for (const std::wstring& asked : fileSet.asked)
      EXPECT_FALSE(planted.count(asked)) << "asked about " << ::testing::PrintToString(asked);
  }
}

TEST(AbsoluteSearchFolders, DriveRootsAndSharesOnlyUnquotedWithoutTrailingDelimiters) {
  EXPECT_EQ(AbsoluteSearchFolders(kFolders.path),
            (std::vector<std::wstring>{L"C:\\Program Files\\Ed",
                                       L"C:\\Users\\a\\AppData\\Local\\Microsoft\\WindowsApps",
                                       L"\\\\server\\share\\bin"}));
  EXPECT_EQ(AbsoluteSearchFolders(L" D:\\ ;;E:/tools//;\\\\;1:\\x;\""),
            (std::vector<std::wstring>{L"D:\\", L"E:/tools"}));
  EXPECT_TRUE(AbsoluteSearchFolders(L"").empty());
}

}  // namespace
}  // namespace mirelon::listing
