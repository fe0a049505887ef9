/*
 * Checks the lookup of an editor's full path: which folders are tried, in what order, and which
 * entries of a PATH-like string are passed over. DefaultEditorPath runs against an in-memory set
 * of files that records each question, so a test sees both the answer and the places probed on the
 * way. DriveSearchFolders is then tested alone, on the same kFolders string and on odder ones.
 */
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
    // Recorded before the answer, so a miss leaves its trace too.
    asked.push_back(path);
    return files_.count(path) != 0;
  }
  std::vector<std::wstring> asked;

 private:
  std::set<std::wstring> files_;
};

// Of the entries in path, just the quoted folder and the WindowsApps one start at the root of a
// drive; the others are relative, drive-relative, rooted without a drive, or on a share.
const EditorFolders kFolders{L"C:\\Windows\\system32", L"C:\\Windows",
                             L".;tools;C:;\\rooted;\"C:\\Program Files\\Ed\";"
                             L"C:\\Users\\a\\AppData\\Local\\Microsoft\\WindowsApps\\;"
                             L"\\\\server\\share\\bin;//server/share/bin;"
                             L"\\\\?\\UNC\\server\\share\\bin"};

TEST(DefaultEditorPath, SystemFolderThenWindowsFolderThenTheFoldersOfPathOnADrive) {
  const std::wstring system = L"C:\\Windows\\system32\\notepad.exe",
                     windows = L"C:\\Windows\\notepad.exe",
                     alias = L"C:\\Users\\a\\AppData\\Local\\Microsoft\\WindowsApps\\notepad.exe";
  // Copies where the system's own search for a bare name would look first:
  // the current folder, folders relative to it and to the current drive;
  // and copies on a share, which the window's thread would wait for.
  const std::set<std::wstring> planted = {L"notepad.exe",
                                          L".\\notepad.exe",
                                          L"tools\\notepad.exe",
                                          L"C:notepad.exe",
                                          L"\\rooted\\notepad.exe",
                                          L"\\\\server\\share\\bin\\notepad.exe",
                                          L"//server/share/bin\\notepad.exe",
                                          L"\\\\?\\UNC\\server\\share\\bin\\notepad.exe"};
  const struct {
    const char* what;
    std::set<std::wstring> files;
    std::optional<std::wstring> found;
  } cases[] = {
      {"the system folder's", {system, windows, alias}, system},
      {"no classic Notepad in System32", {windows, alias}, windows},
      {"nor in the Windows folder: the alias on PATH", {alias}, alias},
      {"nowhere but where it was planted", {}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::set<std::wstring> files = c.files;
    // The planted copies exist in each case, so the last one expects nothing found although eight
    // files are there.
    files.insert(planted.begin(), planted.end());
    FileSet fileSet(files);
    EXPECT_EQ(DefaultEditorPath(L"notepad.exe", kFolders, fileSet), c.found);
    // The result alone would not show a share that was probed and then passed over.
    for (const std::wstring& asked : fileSet.asked)
      EXPECT_FALSE(planted.count(asked)) << "asked about " << ::testing::PrintToString(asked);
  }
}

TEST(DriveSearchFolders, FoldersOnADriveOnlyUnquotedWithoutTrailingDelimiters) {
  EXPECT_EQ(DriveSearchFolders(kFolders.path),
            (std::vector<std::wstring>{L"C:\\Program Files\\Ed",
                                       L"C:\\Users\\a\\AppData\\Local\\Microsoft\\WindowsApps"}));
  EXPECT_EQ(DriveSearchFolders(L" D:\\ ;;E:/tools//;\\\\;1:\\x;\\\\?\\C:\\x;\""),
            (std::vector<std::wstring>{L"D:\\", L"E:/tools"}));
  EXPECT_TRUE(DriveSearchFolders(L"").empty());
}

}  // namespace
}  // namespace mirelon::listing
