// The main window in this process, against the real window system: drops
// delivered as the shell delivers them, keys, the saved position, and the
// settings file at the end of a session. The program's folder is this test
// program's, so its Mirelon.ini is removed before and after every case.
#include "ui/win32/main_unit.h"

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/app_error.h"
#include "form/win32/error_display.h"
#include "support/recording_display.h"
#include "support/temp_tree.h"
#include "support/text.h"
#include "ui/narrow_names.h"
#include "win32/codepage.h"

namespace mirelon::ui {
namespace {

using testing::Cp932;
using testing::ReadBytes;
using testing::TempTree;

using testing::RecordingDisplay;

// Records the dialogs and the help instead of opening them.
class MainFormUnderTest : public TMainForm {
 public:
  using TMainForm::Store;
  void ShowSettingDialog() override { opened.push_back(L"settings"); }
  void ShowHelp() override { opened.push_back(L"help"); }
  std::vector<std::wstring> opened;
};

class FailingCreate final : public MainFormUnderTest {
 public:
  void FormCreate() override {
    throw AppError(L"設定を読めません");  // as if LoadSetting had failed
  }
};

// A drop of narrow paths, as the shell builds it; the window releases it.
HDROP NarrowDrop(const std::vector<std::wstring>& paths) {
  std::string list;
  for (const std::wstring& path : paths) list += win32::Narrow(path) + '\0';
  list += '\0';
  HGLOBAL memory = ::GlobalAlloc(GHND, sizeof(DROPFILES) + list.size());
  auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = FALSE;
  std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), list.data(), list.size());
  ::GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

class MainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ::DeleteFileW(Ini().c_str());
  }
  void TearDown() override { ::DeleteFileW(Ini().c_str()); }
  static std::wstring Ini() {
    wchar_t exe[MAX_PATH];
    const DWORD n = ::GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring path(exe, n);
    return path.substr(0, path.find_last_of(L'\\') + 1) + L"Mirelon.ini";
  }
  static std::wstring IniValue(const wchar_t* section, const wchar_t* key) {
    wchar_t buffer[2048];
    const DWORD n = ::GetPrivateProfileStringW(section, key, L"<absent>", buffer, 2048,
                                               Ini().c_str());
    return std::wstring(buffer, n);
  }

  RecordingDisplay display_;
  TempTree tree_;
};

TEST_F(MainWindow, DropsBecomeNumberedListingsAndFailuresAreShown) {
  MainFormUnderTest form;
  form.FormCreate();
  const std::wstring out = tree_.MakeFolder(L"出力");
  form.Store().FSetting = {out, L"", false};
  form.Store().FRunEditor = false;
  const std::wstring folder = tree_.MakeFolder(L"ソフト");  // 0x5C as a trail byte in CP932
  tree_.MakeFile(L"ソフト\\表示.txt");
  const std::wstring loose = tree_.MakeFile(L"ばら.txt");

  ::SendMessageW(form.Handle(), WM_DROPFILES,
                 reinterpret_cast<WPARAM>(NarrowDrop({folder, loose})), 0);
  ::SendMessageW(form.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(NarrowDrop({loose})), 0);

  EXPECT_EQ(ReadBytes(out + L"\\ミレロンfiles1.txt"),
            Cp932(testing::Joined({L"[" + folder + L"]", L"", L"表示.txt", L"",
                                   std::wstring(50, L'-'), L"", L"[" + tree_.Path() + L"]", L"",
                                   L"ばら.txt"})));
  EXPECT_EQ(ReadBytes(out + L"\\ミレロンfiles2.txt"),
            Cp932(testing::Joined({L"[" + tree_.Path() + L"]", L"", L"ばら.txt"})));
  EXPECT_EQ(form.FileNo(), 3);
  EXPECT_TRUE(display_.messages.empty());

  // The output folder goes away: the error is shown and the number kept.
  form.Store().FSetting.Folder = tree_ / L"無い";
  ::SendMessageW(form.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(NarrowDrop({loose})), 0);
  ASSERT_EQ(display_.messages.size(), 1u);
  EXPECT_TRUE(display_.messages[0].starts_with(L"ファイル \"" + tree_ / L"無い\\ミレロンfiles3.txt\""));
  EXPECT_EQ(form.FileNo(), 3);
  EXPECT_TRUE(::IsWindow(form.Handle()));
}

TEST_F(MainWindow, AnErrorInFormCreateIsShownAndLeavesNoDropTarget) {
  FailingCreate form;
  try {
    form.FormCreate();
  } catch (...) {
    form::ReportCurrentException();
  }
  EXPECT_EQ(display_.messages, std::vector<std::wstring>{L"設定を読めません"});
  EXPECT_EQ(::GetWindowLongW(form.Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);

  MainFormUnderTest good;
  good.FormCreate();
  EXPECT_NE(::GetWindowLongW(good.Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
}

TEST_F(MainWindow, AltSAndAltHWhateverElseIsHeldPlainLettersNothing) {
  MainFormUnderTest form;
  form.FormCreate();
  const LPARAM altHeld = 1 << 29;
  struct Key {
    UINT message;
    WPARAM key;
    LPARAM flags;
  } keys[] = {
      {WM_SYSKEYDOWN, 'S', altHeld},  // Alt+S, also with Shift: the same message
      {WM_KEYDOWN, 'S', 0},           // S
      {WM_KEYDOWN, 'H', 0},           // H
      {WM_SYSKEYDOWN, 'H', altHeld},  // Alt+H
      {WM_SYSKEYDOWN, 'X', altHeld},  // Alt+X: nothing
  };
  for (const Key& k : keys) ::SendMessageW(form.Handle(), k.message, k.key, k.flags);
  EXPECT_EQ(form.opened, (std::vector<std::wstring>{L"settings", L"help"}));
}

TEST_F(MainWindow, CloseSavesThePositionTheRestoredWindowHasAndTheSettings) {
  {
    MainFormUnderTest form;
    form.FormCreate();
    form.Store().FSetting = {L"C:\\", L"", true};
    ::SetWindowPos(form.Handle(), nullptr, 123, 77, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ::ShowWindow(form.Handle(), SW_SHOWMINNOACTIVE);
    ::SendMessageW(form.Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(form.Handle()));
  }
  EXPECT_EQ(IniValue(L"Form", L"Left"), L"123");
  EXPECT_EQ(IniValue(L"Form", L"Top"), L"77");
  EXPECT_EQ(IniValue(L"Setting", L"Folder"), L"C:\\");
  EXPECT_EQ(IniValue(L"Setting", L"CopyClip"), L"1");

  // The next start opens there, the position applied as it was saved.
  MainFormUnderTest next;
  next.FormCreate();
  RECT r;
  ::GetWindowRect(next.Handle(), &r);
  EXPECT_EQ(r.left, 123);
  EXPECT_EQ(r.top, 77);
}

TEST_F(MainWindow, TheEndOfTheSessionSavesAndARefusedWriteKeepsTheWindow) {
  MainFormUnderTest form;
  form.FormCreate();
  form.Store().FSetting.CopyClip = true;
  ::SendMessageW(form.Handle(), WM_QUERYENDSESSION, 0, 0);
  ::SendMessageW(form.Handle(), WM_ENDSESSION, TRUE, 0);
  EXPECT_EQ(IniValue(L"Setting", L"CopyClip"), L"1");
  EXPECT_TRUE(display_.messages.empty()) << "nothing is shown while the session ends";

  // A settings file that refuses writes: the close is abandoned, and the
  // window stays until a close succeeds.
  ASSERT_TRUE(::DeleteFileW(Ini().c_str()));
  ASSERT_TRUE(::CreateDirectoryW(Ini().c_str(), nullptr));
  ::SendMessageW(form.Handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(::IsWindow(form.Handle()));
  EXPECT_EQ(display_.messages, std::vector<std::wstring>{Ini() + L" に書き込めません"});
  ASSERT_TRUE(::RemoveDirectoryW(Ini().c_str()));
  ::SendMessageW(form.Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(::IsWindow(form.Handle()));
  EXPECT_EQ(IniValue(L"Setting", L"CopyClip"), L"1");
}

TEST_F(MainWindow, MovedToAScreenOfAnotherDpiItIsLaidOutAgain) {
  MainFormUnderTest form;
  form.FormCreate();
  RECT client;
  ::GetClientRect(form.Handle(), &client);
  ASSERT_EQ(client.right, 180);  // the design, at the test prefix's 96 DPI
  // The system's suggestion of where the window goes on the new screen.
  RECT suggested{300, 200, 600, 400};
  ::SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));
  ::GetClientRect(form.Handle(), &client);
  // Tahoma 8 point at 144 DPI is 19 pixels high: 180 x 65 scaled by 19/13.
  EXPECT_EQ(form.Scale().TextHeight(), 19);
  EXPECT_EQ(client.right, 263);
  EXPECT_EQ(client.bottom, 95);
  RECT window;
  ::GetWindowRect(form.Handle(), &window);
  EXPECT_EQ(window.left, 300);
  EXPECT_EQ(window.top, 200);
}

TEST(NarrowNames, AreTheCodePage932FormsOfTheJapaneseNames) {
  EXPECT_EQ(std::string(kInstanceMutexName), Cp932(L"ミレロン_DCA29310-222F-4176-AC07-AC5B3652662D"));
  EXPECT_EQ(std::string(kMainWindowTitle), Cp932(L"ミレロン"));
  EXPECT_EQ(std::string(kHelpWindowTitle), Cp932(L"ミレロン ヘルプ"));
}

}  // namespace
}  // namespace mirelon::ui
