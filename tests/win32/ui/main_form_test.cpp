// The main window in this process, against the real window system: drops
// delivered as the shell delivers them, keys, the saved position, the
// settings file at the end of a session, and what it does when painting,
// layout or its settings fail. It is given the program's own parts, with
// the program's path in a temporary folder, where its Mirelon.ini goes.
#include "ui/win32/main_form.h"
#include "support/made_drops.h"

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app/system_parts.h"
#include "base/app_error.h"
#include "form/contrast.h"
#include "form/win32/error_display.h"
#include "listing/win32/listing_delivery.h"
#include "support/client_pixels.h"
#include "support/clipboard_access.h"
#include "support/main_form_under_test.h"
#include "support/main_window_test.h"
#include "support/message_pump.h"
#include "support/recording_display.h"
#include "support/system_colours.h"
#include "support/temp_tree.h"
#include "support/text.h"
#include "ui/main_form/layout.h"
#include "ui/narrow_names.h"
#include "win32/codepage.h"
#include "win32/system_message.h"
#include "win32/unique_handle.h"

namespace mirelon::ui {
namespace {

using tests::ClientPixels;
using tests::Cp932;
using tests::DropAndWait;
using tests::MainFormUnderTest;
using tests::NarrowDrop;
using tests::ReadBytes;
using tests::SystemColours;
using tests::Utf8;

// A settings file that cannot even be opened.
class UnopenableProfiles final : public setting::ProfileOpener {
 public:
  std::unique_ptr<setting::ProfileStore> Open(const std::wstring&) override {
    throw base::AppError(L"設定を読めません");
  }
};

class MainWindow : public tests::MainWindowTest {
 protected:
  // Listings of form go to a fresh folder (its path returned) and start no
  // editor; the rest of the settings as setting has them.
  std::wstring ListInto(MainFormUnderTest& form, setting::TSetting setting = {}) {
    const std::wstring out = tree_.MakeFolder(L"出力");
    setting.Folder = out;
    setting.Editor.clear();
    form.ApplySetting(std::move(setting));
    return out;
  }
  std::wstring Ini() const { return tree_ / L"Mirelon.ini"; }
  std::wstring IniValue(const wchar_t* section, const wchar_t* key) const {
    wchar_t buffer[2048];
    const DWORD n =
        ::GetPrivateProfileStringW(section, key, L"<absent>", buffer, 2048, Ini().c_str());
    return std::wstring(buffer, n);
  }
};

TEST_F(MainWindow, DropsBecomeNumberedListingsAndFailuresAreShown) {
  MainFormUnderTest form(Ports());
  form.FormCreate();
  const std::wstring out = ListInto(form);
  const std::wstring folder = tree_.MakeFolder(L"ソフト");  // 0x5C as a trail byte in CP932
  tree_.MakeFile(L"ソフト\\表示.txt");
  const std::wstring loose = tree_.MakeFile(L"ばら.txt");

  ::SendMessageW(form.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(NarrowDrop({folder, loose})),
                 0);
  DropAndWait(form, {loose});

  EXPECT_EQ(
      ReadBytes(out + L"\\ミレロンfiles1.txt"),
      Cp932(tests::Joined({L"[" + folder + L"]", L"", L"表示.txt", L"", std::wstring(50, L'-'), L"",
                           L"[" + tree_.Path() + L"]", L"", L"ばら.txt"})));
  EXPECT_EQ(ReadBytes(out + L"\\ミレロンfiles2.txt"),
            Cp932(tests::Joined({L"[" + tree_.Path() + L"]", L"", L"ばら.txt"})));
  EXPECT_EQ(form.FileNo(), 3);
  EXPECT_TRUE(display_.messages.empty());

  // The output folder goes away: the error is shown and the number kept.
  const std::wstring gone = tree_.MakeFolder(L"無い");
  form.ApplySetting({gone, L"", false});
  ASSERT_TRUE(::RemoveDirectoryW(gone.c_str()));
  DropAndWait(form, {loose});
  ASSERT_EQ(display_.messages.size(), 1u);
  EXPECT_TRUE(
      display_.messages[0].starts_with(L"ファイル \"" + tree_ / L"無い\\ミレロンfiles3.txt\""));
  EXPECT_EQ(form.FileNo(), 3);
  EXPECT_TRUE(::IsWindow(form.Handle()));
}

TEST_F(MainWindow, InUtf8AWideDropListsEveryNameAndTheClipboardHoldsTheFilesText) {
  MainFormUnderTest form(Ports());
  form.FormCreate();
  setting::TSetting utf8;
  utf8.CopyClip = true;
  utf8.Encoding = setting::ListingEncoding::kUtf8;
  const std::wstring out = ListInto(form, utf8);
  const std::wstring folder = tree_.MakeFolder(L"名前");
  for (const wchar_t* name :
       {L"한국.txt", L"caf\u00E9.txt", L"cafe\u0301.txt", L"\U00020BB7野家.txt", L"①.txt"})
    tree_.MakeFile(std::wstring(L"名前\\") + name);
  tree_.MakeFolder(L"名前\\表示");
  tree_.MakeFolder(L"名前\\ソフト");
  const std::wstring emoji = tree_.MakeFile(L"\U0001F600.txt");
  tests::PutClipboardText(L"before");

  ::SendMessageW(form.Handle(), WM_DROPFILES,
                 reinterpret_cast<WPARAM>(tests::MakeWideDrop({folder, emoji}).release()), 0);
  ASSERT_TRUE(tests::PumpMessagesUntil([&] { return form.Idle(); }));

  std::vector<std::wstring> lines{L"[" + folder + L"]", L""};
  const std::vector<std::wstring> entries = tests::EntriesInFindOrder(folder);
  ASSERT_EQ(entries.size(), 7u);
  lines.insert(lines.end(), entries.begin(), entries.end());
  for (const wchar_t* line : {L"", L"--------------------------------------------------", L""})
    lines.push_back(line);
  lines.push_back(L"[" + tree_.Path() + L"]");
  lines.push_back(L"");
  lines.push_back(L"\U0001F600.txt");  // found as a file, in the loose files' block
  const std::wstring text = tests::Joined(lines);
  EXPECT_EQ(ReadBytes(out + L"\\ミレロンfiles1.txt"), "\xEF\xBB\xBF" + Utf8(text));
  EXPECT_EQ(tests::ClipboardText(), text);
  EXPECT_TRUE(display_.messages.empty());
}

// The window's listing runs through the view that counts and cancels it:
// Explorer's order and the subfolders must come through it as they are.
TEST_F(MainWindow, WithSubfoldersInExplorersOrderFoldersComeFirstAndAreEntered) {
  MainFormUnderTest form(Ports());
  form.FormCreate();
  setting::TSetting walk;
  walk.Encoding = setting::ListingEncoding::kUtf8;
  walk.Order = setting::ListingOrder::kExplorer;
  walk.Subfolders = true;
  const std::wstring out = ListInto(form, walk);
  const std::wstring folder = tree_.MakeFolder(L"木");
  tree_.MakeFile(L"木\\b10.txt");
  tree_.MakeFile(L"木\\b2.txt");
  tree_.MakeFolder(L"木\\sub");
  tree_.MakeFile(L"木\\sub\\x.txt");
  tree_.MakeFolder(L"木\\a");

  ::SendMessageW(form.Handle(), WM_DROPFILES,
                 reinterpret_cast<WPARAM>(tests::MakeWideDrop({folder}).release()), 0);
  ASSERT_TRUE(tests::PumpMessagesUntil([&] { return form.Idle(); }));

  const std::wstring text = tests::Joined(
      {L"[" + folder + L"]", L"", L"a", L"sub", L"sub\\x.txt", L"b2.txt", L"b10.txt", L""});
  EXPECT_EQ(ReadBytes(out + L"\\ミレロンfiles1.txt"), "\xEF\xBB\xBF" + Utf8(text));
  EXPECT_TRUE(display_.messages.empty());
}

TEST_F(MainWindow, ADroppedPathLongerThanItsBufferIsReadWhole) {
  MainFormUnderTest form(Ports());
  form.FormCreate();
  const std::wstring out = ListInto(form);
  // A real folder over 1,100 bytes deep in code page 932 but under 1,024
  // characters: each step a Japanese name the system takes.
  std::wstring step;
  for (int i = 0; i < 8; ++i) step += L"長いフォルダの名前";
  std::wstring folder = tree_.Path();
  while (mirelon::win32::Narrow(folder).size() <= 1100) {
    folder += L"\\" + step;
    ASSERT_TRUE(::CreateDirectoryW((L"\\\\?\\" + folder).c_str(), nullptr)) << ::GetLastError();
  }
  ASSERT_LT(folder.size(), 1024u);

  const struct {
    const char* what;
    HDROP drop;
  } drops[] = {{"narrow", NarrowDrop({folder})}, {"wide", tests::MakeWideDrop({folder}).release()}};
  int number = 1;
  for (const auto& d : drops) {
    SCOPED_TRACE(d.what);
    ASSERT_TRUE(d.drop);
    ::SendMessageW(form.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(d.drop), 0);
    EXPECT_TRUE(tests::PumpMessagesUntil([&] { return form.Idle(); }));
    // Its header names it whole, not a folder its first 1,023 bytes name.
    const std::string listing =
        ReadBytes(out + L"\\ミレロンfiles" + std::to_wstring(number++) + L".txt").value_or("");
    EXPECT_TRUE(listing.starts_with(Cp932(L"[" + folder + L"]\r\n"))) << listing.substr(0, 80);
  }
  EXPECT_TRUE(display_.messages.empty());
}

// Clipboard calls that fail as the system may: with an error code, or
// with none left at all.
BOOL WINAPI EmptyRefused() {
  ::SetLastError(ERROR_ACCESS_DENIED);
  return FALSE;
}
HANDLE WINAPI DataRefused(UINT, HANDLE) {
  ::SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return nullptr;
}
HANDLE WINAPI DataRefusedWithoutACode(UINT, HANDLE) {
  ::SetLastError(ERROR_SUCCESS);
  return nullptr;
}

TEST_F(MainWindow, AClipboardThatRefusesTheTextIsShownAfterTheListingIsSavedAndNumbered) {
  const struct {
    const char* what;
    mirelon::win32::ClipboardCalls calls;
    std::wstring reason;
  } cases[] = {
      {"emptying refused",
       {&EmptyRefused, &::SetClipboardData},
       mirelon::win32::SystemMessage(ERROR_ACCESS_DENIED)},
      {"the text refused",
       {&::EmptyClipboard, &DataRefused},
       mirelon::win32::SystemMessage(ERROR_NOT_ENOUGH_MEMORY)},
      {"the text refused without a reason", {&::EmptyClipboard, &DataRefusedWithoutACode}, L""},
  };
  const std::wstring out = tree_.MakeFolder(L"出力");
  const std::wstring loose = tree_.MakeFile(L"ばら.txt");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    display_.messages.clear();
    win32::MainFormPorts ports = Ports();
    ports.delivery = [&c](HWND window) -> std::unique_ptr<listing::ListingDelivery> {
      return std::make_unique<listing::win32::SystemListingDelivery>(window, c.calls);
    };
    MainFormUnderTest form(ports);
    form.FormCreate();
    form.ApplySetting({out, L"", true});

    DropAndWait(form, {loose});

    ASSERT_EQ(display_.messages.size(), 1u);
    const std::wstring message = display_.messages[0];
    EXPECT_EQ(message, L"クリップボードにテキストを設定できません。" + c.reason);
    // As the box shows it: the "." follows the system's text, or the "。".
    EXPECT_EQ(base::DisplayText(message), message + L".");
    EXPECT_EQ(ReadBytes(out + L"\\ミレロンfiles1.txt"),
              Cp932(tests::Joined({L"[" + tree_.Path() + L"]", L"", L"ばら.txt"})));
    EXPECT_EQ(form.FileNo(), 2);
  }
}

TEST_F(MainWindow, AnErrorInFormCreateIsShownAndTheProgramRunsOnWithoutADropTarget) {
  // The program's own start-up, with a settings file that fails to load.
  UnopenableProfiles unopenable;
  const win32::MainFormPorts good = Ports();
  const auto form =
      app::CreateMainForm({good.exeName, good.defaultFolder, unopenable, good.existence,
                           good.fileSystem, good.collator, good.explorerOrder, good.delivery});
  EXPECT_EQ(display_.messages, std::vector<std::wstring>{L"設定を読めません"});
  EXPECT_EQ(::GetWindowLongW(form->Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);

  // The window goes on: it takes keys and close requests (which fail to
  // save to that file too, so it stays).
  ::ShowWindow(form->Handle(), SW_SHOWNA);
  ::SendMessageW(form->Handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(::IsWindowVisible(form->Handle()));
  EXPECT_EQ(display_.messages.size(), 2u);

  const auto working = app::CreateMainForm(Ports());
  EXPECT_NE(::GetWindowLongW(working->Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
  EXPECT_EQ(display_.messages.size(), 2u);
}

TEST_F(MainWindow, AltSAndAltHAsTheKeyMessageReportsAltOncePerPress) {
  MainFormUnderTest form(Ports());
  form.FormCreate();
  const LPARAM altHeld = 1 << 29, repeated = 1 << 30;
  struct Key {
    UINT message;
    WPARAM key;
    LPARAM flags;
    bool ctrlAltDown;  // the keyboard's state says Ctrl and Alt are down
  } keys[] = {
      {WM_SYSKEYDOWN, 'S', altHeld, false},  // Alt+S, also with Shift: the same message
      {WM_KEYDOWN, 'S', 0, false},           // S
      {WM_KEYDOWN, 'H', 0, false},           // H
      // Ctrl+Alt+S and AltGr+S: with Ctrl down the system sends no WM_SYSKEYDOWN,
      // but the message reports Alt as for Alt+S (Windows and Wine alike).
      {WM_KEYDOWN, 'S', altHeld, true},
      {WM_KEYDOWN, 'H', altHeld, true},                 // Ctrl+Alt+H, AltGr+H: the help
      {WM_KEYDOWN, 'S', 0, true},                       // the state says Alt, the message does not
      {WM_KEYDOWN, 'H', 0, true},                       // ... nor for H
      {WM_SYSKEYDOWN, 'H', altHeld, false},             // Alt+H
      {WM_SYSKEYDOWN, 'H', altHeld | repeated, false},  // ... held down: its repeats
      {WM_SYSKEYDOWN, 'H', altHeld | repeated, false},
      {WM_SYSKEYDOWN, 'X', altHeld, false},  // Alt+X: nothing
  };
  for (const Key& k : keys) {
    BYTE state[256] = {};
    if (k.ctrlAltDown) state[VK_CONTROL] = state[VK_MENU] = 0x80;
    ::SetKeyboardState(state);
    ::SendMessageW(form.Handle(), k.message, k.key, k.flags);
  }
  BYTE none[256] = {};
  ::SetKeyboardState(none);
  EXPECT_EQ(form.opened, (std::vector<std::wstring>{L"settings", L"settings", L"help", L"help"}));
}

TEST_F(MainWindow, TheLabelsActOnACompletedClickOnly) {
  MainFormUnderTest form(Ports());
  form.FormCreate();
  const HWND setting = form.Control(main_form::Lsetting), help = form.Control(main_form::Lhelp);
  const LPARAM inside = MAKELPARAM(3, 3), outside = MAKELPARAM(3, 200);
  ::SendMessageW(setting, WM_LBUTTONDOWN, MK_LBUTTON, inside);
  EXPECT_TRUE(form.opened.empty()) << "nothing happens while the button is down";
  ::SendMessageW(setting, WM_LBUTTONUP, 0, inside);
  ::SendMessageW(help, WM_LBUTTONDOWN, MK_LBUTTON, inside);
  ::SendMessageW(help, WM_LBUTTONUP, 0, inside);
  EXPECT_EQ(form.opened, (std::vector<std::wstring>{L"settings", L"help"}));
  // Pressed, then slid off before the release: taken back.
  ::SendMessageW(setting, WM_LBUTTONDOWN, MK_LBUTTON, inside);
  ::SendMessageW(setting, WM_LBUTTONUP, 0, outside);
  // A release with no press on the label before it.
  ::SendMessageW(help, WM_LBUTTONUP, 0, inside);
  EXPECT_EQ(form.opened.size(), 2u);
}

TEST_F(MainWindow, CloseSavesThePositionTheRestoredWindowHasAndTheSettings) {
  const std::wstring saved = tree_.MakeFolder(L"保存先");
  {
    MainFormUnderTest form(Ports());
    form.FormCreate();
    form.ApplySetting({saved, L"", true});
    ::SetWindowPos(form.Handle(), nullptr, 123, 77, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ::ShowWindow(form.Handle(), SW_SHOWMINNOACTIVE);
    ::SendMessageW(form.Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(form.Handle()));
  }
  EXPECT_EQ(IniValue(L"Form", L"Left"), L"123");
  EXPECT_EQ(IniValue(L"Form", L"Top"), L"77");
  EXPECT_EQ(IniValue(L"Setting", L"Folder"), saved);
  EXPECT_EQ(IniValue(L"Setting", L"CopyClip"), L"1");

  // The next start opens there, the position applied as it was saved.
  MainFormUnderTest next(Ports());
  next.FormCreate();
  RECT r;
  ::GetWindowRect(next.Handle(), &r);
  EXPECT_EQ(r.left, 123);
  EXPECT_EQ(r.top, 77);
}

TEST_F(MainWindow, TheEndOfTheSessionSavesAndARefusedWriteKeepsTheWindow) {
  MainFormUnderTest form(Ports());
  form.FormCreate();
  form.ApplySetting({tree_.Path(), L"", true});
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

// The outer size of a client area at a DPI, as the system frames it.
SIZE Framed(HWND window, int width, int height, int dpi) {
  RECT r{0, 0, width, height};
  ::AdjustWindowRectExForDpi(&r, static_cast<DWORD>(::GetWindowLongW(window, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(::GetWindowLongW(window, GWL_EXSTYLE)),
                             static_cast<UINT>(dpi));
  return {r.right - r.left, r.bottom - r.top};
}

TEST_F(MainWindow, MovedToAScreenOfAnotherDpiItIsLaidOutAgainWhereTheSystemSays) {
  MainFormUnderTest form(Ports());
  form.FormCreate();
  RECT client;
  ::GetClientRect(form.Handle(), &client);
  ASSERT_EQ(client.right, 180);  // the design, at the test prefix's 96 DPI
  // The 96-DPI font height -11 scaled: -14 and -17, whose text heights are
  // 17 and 21; the client area 180 x 65 scaled by those over 13.
  struct Case {
    int dpi, textHeight, width, height;
  } cases[] = {{120, 17, 235, 85}, {144, 21, 291, 105}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    // First the system asks for the size at the new DPI ...
    SIZE asked{};
    ASSERT_TRUE(::SendMessageW(form.Handle(), WM_GETDPISCALEDSIZE, c.dpi,
                               reinterpret_cast<LPARAM>(&asked)));
    const SIZE expected = Framed(form.Handle(), c.width, c.height, c.dpi);
    EXPECT_EQ(asked.cx, expected.cx);
    EXPECT_EQ(asked.cy, expected.cy);
    // ... then suggests a rectangle of that size, which the window takes.
    RECT suggested{300, 200, 300 + asked.cx, 200 + asked.cy};
    ::SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi),
                   reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(form.Dpi(), c.dpi);
    EXPECT_EQ(form.Scale().TextHeight(), c.textHeight);
    RECT window;
    ::GetWindowRect(form.Handle(), &window);
    EXPECT_EQ(window.left, suggested.left);
    EXPECT_EQ(window.top, suggested.top);
    EXPECT_EQ(window.right, suggested.right);
    EXPECT_EQ(window.bottom, suggested.bottom);
  }
}

TEST_F(MainWindow, ASavedPlaceOffEveryMonitorOpensOnTheNearestOneAnyOtherAsSaved) {
  MONITORINFO primary{};
  primary.cbSize = sizeof primary;
  ASSERT_TRUE(::GetMonitorInfoW(::MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &primary));
  const RECT& work = primary.rcWork;
  const RECT& screen = primary.rcMonitor;
  struct Case {
    int left, top;
    bool kept;
    const char* what;
  } cases[] = {
      {-60, 100, true, "partly off the left edge"},
      {screen.right - 40, screen.bottom - 10, true, "only a corner of the title bar on screen"},
      {5000, 5000, false, "beyond every monitor"},
      {200, -300, false, "above the screen, title bar and all"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(::WritePrivateProfileStringW(L"Form", L"Left", std::to_wstring(c.left).c_str(),
                                             Ini().c_str()));
    ASSERT_TRUE(::WritePrivateProfileStringW(L"Form", L"Top", std::to_wstring(c.top).c_str(),
                                             Ini().c_str()));
    MainFormUnderTest form(Ports());
    form.FormCreate();
    RECT r;
    ::GetWindowRect(form.Handle(), &r);
    if (c.kept) {
      EXPECT_EQ(r.left, c.left);
      EXPECT_EQ(r.top, c.top);
    } else {
      EXPECT_GE(r.left, work.left);
      EXPECT_GE(r.top, work.top);
      EXPECT_LE(r.right, work.right);
      EXPECT_LE(r.bottom, work.bottom);
    }
  }
}

// Painting and layout that cannot get what they need from the system.
class StarvedForm final : public MainFormUnderTest {
 public:
  using MainFormUnderTest::MainFormUnderTest;
  mirelon::win32::OwnedBitmap CreateSurfaceBitmap(form::Size size) override {
    return noBitmaps ? mirelon::win32::OwnedBitmap() : MainFormUnderTest::CreateSurfaceBitmap(size);
  }
  mirelon::win32::OwnedBrush CreateSurfaceBrush(HBITMAP background) override {
    return noBitmaps ? mirelon::win32::OwnedBrush()
                     : MainFormUnderTest::CreateSurfaceBrush(background);
  }
  picture::win32::Picture LoadPicture(const form::ControlSpec& entry, form::Size size) override {
    if (noPictures) throw base::AppError(L"画像を作成できません");
    return MainFormUnderTest::LoadPicture(entry, size);
  }
  bool noBitmaps = false;
  bool noPictures = false;
};

TEST_F(MainWindow, WithoutMemoryToPaintItShowsThePlainFaceAndNoErrorAndCloses) {
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  const POINT inside{100, 40};  // on the picture's white, clear of the labels
  {
    MainFormUnderTest normal(Ports());
    normal.FormCreate();
    ASSERT_NE(ClientPixels(normal.Handle()).At(inside.x, inside.y), face)
        << "the picture must show where the plain face would differ";
  }
  StarvedForm form(Ports());
  form.FormCreate();
  form.noBitmaps = true;
  ::ShowWindow(form.Handle(), SW_SHOWNA);
  const long gdi = mirelon::win32::ownedGdiObjects;
  for (int i = 0; i < 50; ++i) {
    ::SendMessageW(form.Handle(), WM_SYSCOLORCHANGE, 0, 0);  // the caches go again
    ::RedrawWindow(form.Handle(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
  RECT update;
  EXPECT_FALSE(::GetUpdateRect(form.Handle(), &update, FALSE)) << "every paint was ended";
  EXPECT_EQ(mirelon::win32::ownedGdiObjects, gdi);
  const ClientPixels pixels(form.Handle());
  EXPECT_EQ(pixels.At(inside.x, inside.y), face);
  EXPECT_EQ(pixels.At(5, 5), face);
  EXPECT_TRUE(display_.messages.empty());

  ::SendMessageW(form.Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(::IsWindow(form.Handle()));
}

// High contrast as the test sets it: Wine reports the mode off whatever
// the system's setting.
class ContrastForm final : public MainFormUnderTest {
 public:
  using MainFormUnderTest::MainFormUnderTest;
  bool HighContrast() const override { return highContrast; }
  bool highContrast = false;
};

form::Rgb ToRgb(COLORREF c) { return {GetRValue(c), GetGValue(c), GetBValue(c)}; }

// A label as it is seen: its rectangle mostly background, with its text
// in the text colour, the two far enough apart to read.
void ExpectLabelReads(const ClientPixels& pixels, HWND label, COLORREF text, COLORREF background) {
  const std::map<COLORREF, int> colours = pixels.ColoursOf(label);
  const auto most = std::max_element(colours.begin(), colours.end(),
                                     [](auto& a, auto& b) { return a.second < b.second; });
  ASSERT_NE(most, colours.end());
  EXPECT_EQ(most->first, background);
  EXPECT_TRUE(colours.contains(text)) << "no pixel of the text colour";
  EXPECT_GE(form::ContrastRatio(ToRgb(text), ToRgb(background)), form::kReadableContrast);
}

void ShowAndPaint(HWND hwnd) {
  ::ShowWindow(hwnd, SW_SHOWNA);
  ::UpdateWindow(hwnd);
}

// Lets the window paint what is due, children included, as the message
// loop would.
void PaintDue(HWND hwnd) {
  ::RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

constexpr COLORREF kPictureWhite = RGB(255, 255, 255);
constexpr POINT kBelowTheLabels{170, 55};  // the picture's white when it is drawn

TEST_F(MainWindow, InHighContrastThePlainFaceAndTheSwitchRedrawsAtOnce) {
  ContrastForm form(Ports());
  form.FormCreate();
  ShowAndPaint(form.Handle());
  const COLORREF text = ::GetSysColor(COLOR_WINDOWTEXT), face = ::GetSysColor(COLOR_BTNFACE);
  ASSERT_NE(face, kPictureWhite) << "the test needs a face that differs from the picture";

  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "switched on" : "switched off");
    form.highContrast = on;
    // What the system sends every top-level window when the mode changes.
    ::SendMessageW(form.Handle(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    PaintDue(form.Handle());
    const ClientPixels pixels(form.Handle(), ClientPixels::kShown);
    const COLORREF background = on ? face : kPictureWhite;
    EXPECT_EQ(pixels.At(kBelowTheLabels.x, kBelowTheLabels.y), background);
    for (int row : {main_form::Lsetting, main_form::Lhelp})
      ExpectLabelReads(pixels, form.Control(row), text, background);
  }
}

TEST_F(MainWindow, ColoursChangedWhileItRunsRedrawItWithoutThePictureUnderWhiteText) {
  MainFormUnderTest form(Ports());
  form.FormCreate();
  ShowAndPaint(form.Handle());
  const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
  {
    // A dark scheme: Wine tells every window itself (WM_SYSCOLORCHANGE).
    const SystemColours dark(white, black);
    PaintDue(form.Handle());
    const ClientPixels pixels(form.Handle(), ClientPixels::kShown);
    EXPECT_EQ(pixels.At(kBelowTheLabels.x, kBelowTheLabels.y), black);
    EXPECT_EQ(pixels.At(100, 40), black) << "nothing of the tray";
    for (int row : {main_form::Lsetting, main_form::Lhelp})
      ExpectLabelReads(pixels, form.Control(row), white, black);
  }
  // Back to the default scheme: the picture as before, black text on its white.
  PaintDue(form.Handle());
  const ClientPixels pixels(form.Handle(), ClientPixels::kShown);
  EXPECT_EQ(pixels.At(kBelowTheLabels.x, kBelowTheLabels.y), kPictureWhite);
  for (int row : {main_form::Lsetting, main_form::Lhelp})
    ExpectLabelReads(pixels, form.Control(row), ::GetSysColor(COLOR_WINDOWTEXT), kPictureWhite);
}

TEST_F(MainWindow, ALayoutThatCannotBeMadeLeavesTheOldOneWhole) {
  StarvedForm form(Ports());
  form.FormCreate();
  form.noPictures = true;
  RECT suggested{300, 200, 600, 400};
  ::SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));

  // Still the 96-DPI layout, with a font that exists and that every label uses.
  EXPECT_EQ(form.Dpi(), 96);
  EXPECT_EQ(form.Scale().TextHeight(), 13);
  RECT client;
  ::GetClientRect(form.Handle(), &client);
  EXPECT_EQ(client.right, 180);
  EXPECT_EQ(::GetObjectType(form.Font()), static_cast<DWORD>(OBJ_FONT));
  for (int row : {main_form::Lsetting, main_form::Lhelp})
    EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageW(form.Control(row), WM_GETFONT, 0, 0)),
              form.Font());
  EXPECT_TRUE(display_.messages.empty()) << "layout shows no box";

  // Once the pictures can be made again, the next change goes through.
  form.noPictures = false;
  ::SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(form.Dpi(), 144);
  EXPECT_EQ(
      reinterpret_cast<HFONT>(::SendMessageW(form.Control(main_form::Lhelp), WM_GETFONT, 0, 0)),
      form.Font());
}

TEST_F(MainWindow, ErrorBoxesLoseTheirOwnerWhenTheWindowGoes) {
  MainFormUnderTest form(Ports());
  form.FormCreate();
  EXPECT_EQ(form::win32::MessageBoxDisplay().Owner(), form.Handle());
  ::SendMessageW(form.Handle(), WM_CLOSE, 0, 0);
  ASSERT_FALSE(::IsWindow(form.Handle()));
  EXPECT_EQ(form::win32::MessageBoxDisplay().Owner(), nullptr);
}

TEST(NarrowNames, AreTheCodePage932FormsOfTheJapaneseNames) {
  EXPECT_EQ(std::string(kInstanceMutexName),
            Cp932(L"ミレロン_DCA29310-222F-4176-AC07-AC5B3652662D"));
  EXPECT_EQ(std::string(kHelpWindowTitle), Cp932(L"ミレロン ヘルプ"));
}

}  // namespace
}  // namespace mirelon::ui
