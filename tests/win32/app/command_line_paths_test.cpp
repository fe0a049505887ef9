// The paths a start of the program is given: every argument after the
// program's name, in order, full as a drop's paths are.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/handover.h"
#include "support/temp_tree.h"

namespace mirelon::app {
namespace {

using Paths = std::vector<std::wstring>;

// The current folder, for as long as this lives.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::wstring& folder) {
    wchar_t before[MAX_PATH];
    ::GetCurrentDirectoryW(MAX_PATH, before);
    before_ = before;
    EXPECT_TRUE(::SetCurrentDirectoryW(folder.c_str()));
  }
  ~CurrentFolder() { ::SetCurrentDirectoryW(before_.c_str()); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::wstring before_;
};

TEST(CommandLinePaths, EveryArgumentIsAPathInOrderMadeFullOnlyWhenItIsNot) {
  const tests::TempTree tree;
  const std::wstring here = tree.MakeFolder(L"作業");
  const std::wstring drive = here.substr(0, 2);
  const CurrentFolder current(here);
  const struct {
    const wchar_t* line;
    Paths want;
  } cases[] = {
      {L"\"C:\\Program Files\\Mirelon.exe\"", {}},
      {L"", {}},
      {L"Mirelon.exe \t ", {}},
      // The program's name ends at its closing quote, or at a tab.
      {L"\"C:\\a b\\Mirelon.exe\"Z:\\x", {L"Z:\\x"}},
      {L"Mirelon.exe\tZ:\\x", {L"Z:\\x"}},
      {L"\"C:\\a b\\Mirelon.exe Z:\\x", {}},  // never closed: all of it is the name
      {L"Mirelon.exe \"Z:\\a b\\表示\" Z:\\ソフト \"\" \\\\server\\share\\x",
       {L"Z:\\a b\\表示", L"Z:\\ソフト", L"\\\\server\\share\\x"}},
      // Full paths as given, even where the system would tidy them.
      {L"Mirelon.exe Z:\\a\\..\\b. z:\\c\\", {L"Z:\\a\\..\\b.", L"z:\\c\\"}},
      // Relative ones against the current folder, as the system resolves them.
      {L"Mirelon.exe ばら.txt ..\\上 \\root",
       {here + L"\\ばら.txt", tree.Path() + L"\\上", drive + L"\\root"}},
      {L"Mirelon.exe -x", {here + L"\\-x"}},  // no options
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.line)));
    EXPECT_EQ(CommandLinePaths(c.line), c.want);
  }
}

}  // namespace
}  // namespace mirelon::app
