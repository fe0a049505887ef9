// CheckSetting with the real existence tests.
#include <string>

#include "setting_fixture.h"

namespace mirelon::tests {
namespace {

// Makes a folder current for one test and restores the old one.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::wstring& path) {
    wchar_t old[MAX_PATH];
    const DWORD n = ::GetCurrentDirectoryW(MAX_PATH, old);
    old_.assign(old, n);
    ::SetCurrentDirectoryW(path.c_str());
  }
  ~CurrentFolder() { ::SetCurrentDirectoryW(old_.c_str()); }

 private:
  std::wstring old_;
};

TEST_F(SettingFileTest, CheckSettingTrimsAndFallsBackAgainstTheRealFileSystem) {
  const std::wstring sub = dir.MakeFolder(L"sub");
  const std::wstring editor = dir.MakeFile(L"ed.exe", "MZ");
  const std::wstring hidden = dir.MakeFile(L"hidden.exe", "MZ", FILE_ATTRIBUTE_HIDDEN);
  const std::wstring temp = setting::win32::DefaultOutputFolder();
  CurrentFolder current(dir.Path());
  struct Case {
    std::wstring folder, editor, checked_folder, checked_editor;
    bool runEditor;
  } cases[] = {
      {sub + L"\\\\", editor + L"\\", sub, editor, true},
      {L"C:\\", hidden, L"C:", hidden, true},
      {L"sub", L"ed.exe", L"sub", L"ed.exe", true},  // relative to the current folder
      {dir / L"gone", dir / L"gone.exe", temp, L"notepad.exe", true},
      {editor, sub, temp, L"notepad.exe", true},  // a file is no folder, a folder no file
      // Wildcards are an invalid name: no find fallback, though a find would see ed.exe.
      {dir / L"s*", dir / L"e*.exe", temp, L"notepad.exe", true},
      {L"\\", L"notepad.exe", temp, L"notepad.exe", true},  // stands in for itself
      {L"", L"\\\\", temp, L"", false},
  };
  setting::SettingStore store = Store(dir.Path());
  for (const Case& c : cases) {
    store.FSetting = {c.folder, c.editor, false};
    store.FRunEditor = !c.runEditor;
    store.CheckSetting();
    EXPECT_EQ(store.FSetting.Folder, c.checked_folder) << c.folder;
    EXPECT_EQ(store.FSetting.Editor, c.checked_editor) << c.editor;
    EXPECT_EQ(store.FRunEditor, c.runEditor) << c.editor;
  }
}

}  // namespace
}  // namespace mirelon::tests
