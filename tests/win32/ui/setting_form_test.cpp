// The settings dialog in this process, against the real window system:
// errors inside its handlers, and what 200 uses leave behind.
#include "ui/win32/setting_form.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
#include <psapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/app_error.h"
#include "form/win32/error_display.h"
#include "setting/win32/setting_existence.h"
#include "support/recording_display.h"
#include "win32/controls_context.h"
#include "win32/unique_handle.h"

namespace mirelon::ui {
namespace {

using namespace setting_form;

using tests::RecordingDisplay;

// A hidden stand-in for the main window.
mirelon::win32::OwnedWindow OwnerWindow() {
  return mirelon::win32::OwnedWindow(::CreateWindowExW(
      0, L"STATIC", L"owner", WS_POPUP, 100, 100, 186, 94, nullptr, nullptr, nullptr, nullptr));
}

// Clicks row once the modal loop runs.
void ClickLater(const form::win32::Form& dialog, int row) {
  ::PostMessageW(dialog.Control(row), BM_CLICK, 0, 0);
}

class SettingDialog : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(owner_); }

  const mirelon::win32::ControlsScope controls_;  // as the main window shows the dialog
  mirelon::win32::OwnedWindow owner_ = OwnerWindow();
  RecordingDisplay display_;
  setting::win32::SystemExistenceChecks existence_;
};

class FailingOk final : public win32::TSettingForm {
 public:
  using win32::TSettingForm::TSettingForm;
  void BTNokClick() override { throw base::AppError(L"保存できません"); }
};

TEST_F(SettingDialog, AnErrorInAHandlerIsShownOverTheDialogAndTheDialogGoesOn) {
  setting::TSetting setting{L"C:\\out", L"", false};
  form::win32::MessageBoxDisplay().SetOwner(owner_.get());
  FailingOk dialog(owner_.get(), setting, existence_);
  dialog.FormCreate();
  ClickLater(dialog, BTNok);
  ClickLater(dialog, BTNcancel);

  EXPECT_FALSE(dialog.ShowModal()) << "closed by Cancel, with nothing handed back";
  EXPECT_EQ(display_.messages, std::vector<std::wstring>{L"保存できません"});
  // Owned by the dialog, not by the window it has disabled.
  EXPECT_EQ(display_.owners, std::vector<HWND>{dialog.Handle()});
  EXPECT_EQ(form::win32::MessageBoxDisplay().Owner(), owner_.get())
      << "the owner's again afterwards";
  form::win32::MessageBoxDisplay().SetOwner(nullptr);
}

// Every choice of the output page, from the record with all of them on or
// all off, and the other choice of each clicked.
setting::TSetting OutputSettings(bool on) {
  return {L"C:\\out",
          L"notepad.exe",
          false,
          on ? setting::ListingEncoding::kUtf8 : setting::ListingEncoding::kShiftJis,
          on ? setting::ListingOrder::kExplorer : setting::ListingOrder::kFileSystem,
          on};
}

// The output page's three choices: the button checked when the record has
// the choice on, and the one checked when it is off (none for the check box).
struct OutputChoice {
  int on, off;
};
constexpr int kAlone = -1;
constexpr OutputChoice kOutputChoices[] = {
    {RButf8, RBshiftjis}, {RBexplorer, RBfilesystem}, {Csubfolders, kAlone}};

TEST_F(SettingDialog, TheOutputPageShowsTheRecordAndOkStoresAllThreeCancelNone) {
  for (const bool on : {false, true}) {
    for (const char* how : {"ok", "cancel", "title bar"}) {
      SCOPED_TRACE(std::string(how) + (on ? " from on" : " from off"));
      win32::TSettingForm dialog(owner_.get(), OutputSettings(on), existence_);
      dialog.FormCreate();
      // Each choice's buttons as they are now: the choice's own checked when
      // choiceOn, the other of its pair when not.
      auto expectShown = [&](bool choiceOn) {
        auto checked = [&](int row) {
          return ::SendMessageW(dialog.Control(row), BM_GETCHECK, 0, 0) == BST_CHECKED;
        };
        for (const OutputChoice& c : kOutputChoices) {
          SCOPED_TRACE(kLayout[c.on].name);
          EXPECT_EQ(checked(c.on), choiceOn);
          if (c.off != kAlone) {
            EXPECT_EQ(checked(c.off), !choiceOn);
          }
        }
      };
      expectShown(on);

      // The output page shown, as a click on its tab shows it.
      const HWND tabs = dialog.Control(PageControl1);
      ::SendMessageW(tabs, TCM_SETCURSEL, 1, 0);
      NMHDR change{tabs, static_cast<UINT_PTR>(::GetDlgCtrlID(tabs)), TCN_SELCHANGE};
      ::SendMessageW(dialog.Handle(), WM_NOTIFY, change.idFrom, reinterpret_cast<LPARAM>(&change));
      // (The dialog itself shows once its modal loop runs.)
      auto shown = [&](int page) {
        return (::GetWindowLongW(dialog.Control(page), GWL_STYLE) & WS_VISIBLE) != 0;
      };
      ASSERT_TRUE(shown(TabSheet3));
      ASSERT_FALSE(shown(TabSheet1));

      // The other button of each choice clicked (the check box itself).
      for (const OutputChoice& c : kOutputChoices)
        ClickLater(dialog, on && c.off != kAlone ? c.off : c.on);
      if (how == std::string("title bar"))
        ::PostMessageW(dialog.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
      else
        ClickLater(dialog, how == std::string("ok") ? BTNok : BTNcancel);
      const std::optional<setting::TSetting> result = dialog.ShowModal();

      // A click chooses one of a pair and clears the other.
      expectShown(!on);
      const bool stored = how == std::string("ok");
      ASSERT_EQ(result.has_value(), stored);
      if (!result) continue;
      const setting::TSetting expected = OutputSettings(!on);
      EXPECT_EQ(result->Encoding, expected.Encoding);
      EXPECT_EQ(result->Order, expected.Order);
      EXPECT_EQ(result->Subfolders, expected.Subfolders);
      EXPECT_EQ(result->Folder, L"C:\\out");
    }
  }
  EXPECT_TRUE(display_.messages.empty());
}

// The pages 「項目」 and 「絞り込み」 from the record with every choice off
// or every one on: each shows the record, and a click on the other choice
// of each (and texts typed into the two edits) is stored by OK alone.
setting::TSetting TableSettings(bool on) {
  setting::TSetting s{L"C:\\out", L"notepad.exe", false};
  s.Format = on ? setting::ListingFormat::kCsv : setting::ListingFormat::kText;
  s.Size = s.Modified = s.Created = s.Attributes = s.FullPath = s.Totals = on;
  s.Kinds = on ? setting::ListingKinds::kFoldersOnly : setting::ListingKinds::kBoth;
  s.SkipHidden = on;
  s.Include = on ? L"*.jpg;*.png" : L"";
  s.Exclude = on ? L"*.tmp;.git\\" : L"";
  return s;
}

TEST_F(SettingDialog, TheTablePagesShowTheRecordAndOkStoresAllCancelNone) {
  constexpr int kChecks[] = {Csize, Cmodified, Ccreated, Cattributes, Cfullpath, Ctotals, Chidden};
  for (const bool on : {false, true}) {
    for (const char* how : {"ok", "cancel", "title bar"}) {
      SCOPED_TRACE(std::string(how) + (on ? " from on" : " from off"));
      const setting::TSetting setting = TableSettings(on);
      win32::TSettingForm dialog(owner_.get(), setting, existence_);
      dialog.FormCreate();
      auto checked = [&](int row) {
        return ::SendMessageW(dialog.Control(row), BM_GETCHECK, 0, 0) == BST_CHECKED;
      };
      auto text = [&](int row) {
        wchar_t buffer[64] = {};
        ::GetWindowTextW(dialog.Control(row), buffer, 64);
        return std::wstring(buffer);
      };
      EXPECT_EQ(checked(RBtext), !on);
      EXPECT_FALSE(checked(RBtsv));
      EXPECT_EQ(checked(RBcsv), on);
      for (int row : kChecks) EXPECT_EQ(checked(row), on) << kLayout[row].name;
      EXPECT_EQ(checked(RBboth), !on);
      EXPECT_FALSE(checked(RBfiles));
      EXPECT_EQ(checked(RBfolders), on);
      EXPECT_EQ(text(Einclude), setting.Include);
      EXPECT_EQ(text(Eexclude), setting.Exclude);

      // Each page shown, as a click on its tab shows it, and worked there.
      const HWND tabs = dialog.Control(PageControl1);
      auto showPage = [&](int index) {
        ::SendMessageW(tabs, TCM_SETCURSEL, index, 0);
        NMHDR change{tabs, static_cast<UINT_PTR>(::GetDlgCtrlID(tabs)), TCN_SELCHANGE};
        ::SendMessageW(dialog.Handle(), WM_NOTIFY, change.idFrom,
                       reinterpret_cast<LPARAM>(&change));
      };
      auto shown = [&](int page) {
        return (::GetWindowLongW(dialog.Control(page), GWL_STYLE) & WS_VISIBLE) != 0;
      };
      showPage(2);
      ASSERT_TRUE(shown(TabSheet4));
      ASSERT_FALSE(shown(TabSheet3));
      ASSERT_FALSE(shown(TabSheet5));
      showPage(3);
      ASSERT_TRUE(shown(TabSheet5));
      ASSERT_FALSE(shown(TabSheet4));

      ClickLater(dialog, on ? RBtsv : RBcsv);
      for (int row : kChecks) ClickLater(dialog, row);
      ClickLater(dialog, on ? RBfiles : RBfolders);
      ::SetWindowTextW(dialog.Control(Einclude), L" 写真\\*.JPG ");
      ::SetWindowTextW(dialog.Control(Eexclude), L"");
      if (how == std::string("title bar"))
        ::PostMessageW(dialog.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
      else
        ClickLater(dialog, how == std::string("ok") ? BTNok : BTNcancel);
      const std::optional<setting::TSetting> result = dialog.ShowModal();

      // A click chooses one of a group and clears the others.
      EXPECT_FALSE(checked(RBtext));
      EXPECT_EQ(checked(RBtsv), on);
      EXPECT_EQ(checked(RBcsv), !on);
      EXPECT_FALSE(checked(RBboth));
      EXPECT_EQ(checked(RBfiles), on);
      EXPECT_EQ(checked(RBfolders), !on);
      const bool stored = how == std::string("ok");
      ASSERT_EQ(result.has_value(), stored);
      if (!result) continue;
      EXPECT_EQ(result->Format, on ? setting::ListingFormat::kTsv : setting::ListingFormat::kCsv);
      for (bool value : {result->Size, result->Modified, result->Created, result->Attributes,
                         result->FullPath, result->Totals, result->SkipHidden})
        EXPECT_EQ(value, !on);
      EXPECT_EQ(result->Kinds,
                on ? setting::ListingKinds::kFilesOnly : setting::ListingKinds::kFoldersOnly);
      EXPECT_EQ(result->Include, L" 写真\\*.JPG ");
      EXPECT_EQ(result->Exclude, L"");
      // The other pages' settings stay as they were.
      EXPECT_EQ(result->Folder, L"C:\\out");
      EXPECT_EQ(result->Encoding, setting::ListingEncoding::kShiftJis);
      EXPECT_FALSE(result->Subfolders);
    }
  }
  EXPECT_TRUE(display_.messages.empty());
}

TEST_F(SettingDialog, OkStoresTheEditsAndCancelAndTheTitleBarDiscardThem) {
  struct Case {
    const char* how;
    bool stored;
  } cases[] = {{"ok", true}, {"cancel", false}, {"title bar", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    win32::TSettingForm dialog(owner_.get(), {L"C:\\out", L"notepad.exe", false}, existence_);
    dialog.FormCreate();
    ::SetWindowTextW(dialog.Control(Efolder), L"D:\\新しい  ");
    ::SetWindowTextW(dialog.Control(Eeditor), L"");
    ::PostMessageW(dialog.Control(Cclip), BM_CLICK, 0, 0);
    if (c.how == std::string("title bar"))
      ::PostMessageW(dialog.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    else
      ClickLater(dialog, c.how == std::string("ok") ? BTNok : BTNcancel);

    const std::optional<setting::TSetting> result = dialog.ShowModal();
    ASSERT_EQ(result.has_value(), c.stored);
    if (!result) continue;
    EXPECT_EQ(result->Folder, L"D:\\新しい  ");
    EXPECT_EQ(result->Editor, L"");
    EXPECT_TRUE(result->CopyClip);
  }
  EXPECT_TRUE(display_.messages.empty());
}

TEST_F(SettingDialog, IsMadeCentredOnItsOwnerAndInsideTheWorkAreaAtACorner) {
  RECT work;
  ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  struct Case {
    POINT owner;
    const char* where;
  } cases[] = {{{400, 300}, "the middle"}, {{work.right - 186, work.bottom - 94}, "bottom right"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    ::SetWindowPos(owner_.get(), nullptr, c.owner.x, c.owner.y, 186, 94, SWP_NOZORDER);
    setting::TSetting setting;
    win32::TSettingForm dialog(owner_.get(), setting, existence_);
    RECT r;
    ::GetWindowRect(dialog.Handle(), &r);  // where it was made, before it shows
    const int width = r.right - r.left, height = r.bottom - r.top;
    EXPECT_GE(r.left, work.left);
    EXPECT_GE(r.top, work.top);
    EXPECT_LE(r.right, work.right);
    EXPECT_LE(r.bottom, work.bottom);
    if (c.owner.x == 400) {
      EXPECT_EQ(r.left, 400 + (186 - width) / 2);
      EXPECT_EQ(r.top, 300 + (94 - height) / 2);
    }
  }
}

TEST_F(SettingDialog, FollowsTheScreensDpiWithEveryComponent) {
  setting::TSetting setting;
  win32::TSettingForm dialog(owner_.get(), setting, existence_);
  SIZE asked{};
  ASSERT_TRUE(
      ::SendMessageW(dialog.Handle(), WM_GETDPISCALEDSIZE, 144, reinterpret_cast<LPARAM>(&asked)));
  RECT suggested{100, 50, 100 + asked.cx, 50 + asked.cy};
  ::SendMessageW(dialog.Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(dialog.Scale().TextHeight(), 21);
  RECT window;
  ::GetWindowRect(dialog.Handle(), &window);
  EXPECT_EQ(window.left, suggested.left);
  EXPECT_EQ(window.right, suggested.right);
  EXPECT_EQ(window.bottom, suggested.bottom);
  for (std::size_t row = 0; row < dialog.Table().size(); ++row) {
    if (dialog.Table()[row].kind == form::Kind::Image) continue;
    SCOPED_TRACE(dialog.Table()[row].name);
    const HWND control = dialog.Control(static_cast<int>(row));
    const form::Kind kind = dialog.Table()[row].kind;
    if (kind == form::Kind::Page || kind == form::Kind::GroupBox) continue;  // painted by the form
    EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)), dialog.Font());
  }
  // The OK button where the layout rule puts it: (60, 221, 90, 23) by 21/13.
  RECT ok;
  ::GetWindowRect(dialog.Control(BTNok), &ok);
  ::MapWindowPoints(HWND_DESKTOP, dialog.Handle(), reinterpret_cast<POINT*>(&ok), 2);
  EXPECT_EQ(ok.left, 97);
  EXPECT_EQ(ok.top, 357);
  EXPECT_EQ(ok.right - ok.left, 145);
  EXPECT_EQ(ok.bottom - ok.top, 37);
}

// The system sends a colour change to top-level windows only; each common
// control of the dialog must have it passed on.
TEST_F(SettingDialog, PassesAColourChangeOnToItsControls) {
  setting::TSetting setting;
  win32::TSettingForm dialog(owner_.get(), setting, existence_);
  static std::vector<HWND> told;
  told.clear();
  const HWND tabs = dialog.Control(PageControl1), edit = dialog.Control(Efolder),
             button = dialog.Control(BTNok);
  // One recording procedure over the three, which share no class: each
  // keeps its own in a property.
  for (HWND control : {tabs, edit, button}) {
    ::SetPropW(control, L"MirelonTestProc",
               reinterpret_cast<HANDLE>(::GetWindowLongPtrW(control, GWLP_WNDPROC)));
    ::SetWindowLongPtrW(
        control, GWLP_WNDPROC,
        reinterpret_cast<LONG_PTR>(+[](HWND hwnd, UINT message, WPARAM w, LPARAM l) -> LRESULT {
          if (message == WM_SYSCOLORCHANGE) told.push_back(hwnd);
          const auto own = reinterpret_cast<WNDPROC>(::GetPropW(hwnd, L"MirelonTestProc"));
          return ::CallWindowProcW(own, hwnd, message, w, l);
        }));
  }

  ::SendMessageW(dialog.Handle(), WM_SYSCOLORCHANGE, 0, 0);

  for (HWND control : {tabs, edit, button}) {
    EXPECT_EQ(std::count(told.begin(), told.end(), control), 1);
    ::SetWindowLongPtrW(control, GWLP_WNDPROC,
                        reinterpret_cast<LONG_PTR>(::RemovePropW(control, L"MirelonTestProc")));
  }
}

// The chooser hosts the shell's views, which need COM on the dialog's thread:
// the dialog starts it (for the program's life) before it opens the chooser.
TEST_F(SettingDialog, OpensTheFileChooserWithComStartedOnItsThread) {
  setting::TSetting setting{L"C:\\out", L"notepad.exe", false};
  win32::TSettingForm dialog(owner_.get(), setting, existence_);
  dialog.FormCreate();
  const DWORD process = ::GetCurrentProcessId();
  auto ours = [process](const wchar_t* title) -> HWND {
    const HWND window = ::FindWindowW(L"#32770", title);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    return window && owner == process ? window : nullptr;
  };
  bool chooserSeen = false;
  // Another thread answers the chooser with Cancel once it is open, then
  // the dialog.
  std::thread closer([&] {
    HWND chooser = nullptr;
    for (int i = 0; i < 600 && !(chooser = ours(setting_form::kChooserTitle)); ++i) ::Sleep(50);
    if (chooser) {
      chooserSeen = true;
      ::PostMessageW(chooser, WM_COMMAND, IDCANCEL, 0);
      for (int i = 0; i < 600 && ::IsWindow(chooser); ++i) ::Sleep(50);
    }
    ::PostMessageW(dialog.Control(BTNcancel), BM_CLICK, 0, 0);
  });
  ClickLater(dialog, BBTNeditor);

  EXPECT_FALSE(dialog.ShowModal());
  closer.join();
  EXPECT_TRUE(chooserSeen) << "no chooser opened within 30 s";
  // Single-threaded COM is this thread's now: the other kind is refused.
  const HRESULT other = ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  if (SUCCEEDED(other)) ::CoUninitialize();
  EXPECT_EQ(other, RPC_E_CHANGED_MODE);
  EXPECT_TRUE(display_.messages.empty());
}

// Windows of this thread, top-level and all their descendants.
BOOL CALLBACK CountOne(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}

BOOL CALLBACK CountWithChildren(HWND hwnd, LPARAM count) {
  CountOne(hwnd, count);
  ::EnumChildWindows(hwnd, &CountOne, count);
  return TRUE;
}

int CountWindows() {
  int count = 0;
  ::EnumThreadWindows(::GetCurrentThreadId(), &CountWithChildren, reinterpret_cast<LPARAM>(&count));
  return count;
}

// The process's committed private memory (Wine fills in only this field of
// the two that say so).
std::size_t PrivateBytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
  return counters.PagefileUsage;
}

TEST_F(SettingDialog, TwoHundredUsesLeaveNoWindowsGdiObjectsOrMemoryBehind) {
  setting::TSetting setting{L"C:\\out", L"notepad.exe", true};
  auto useOnce = [&] {
    win32::TSettingForm dialog(owner_.get(), setting, existence_);
    dialog.FormCreate();
    // Painted whole before it closes, as a user would see it.
    ::ShowWindow(dialog.Handle(), SW_SHOWNA);
    ::RedrawWindow(dialog.Handle(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    ClickLater(dialog, BTNcancel);
    return dialog.ShowModal();
  };
  ASSERT_FALSE(useOnce());  // first use: classes, theme data, fonts cached
  const long gdi = mirelon::win32::ownedGdiObjects;
  const int windows = CountWindows();
  const std::size_t bytes = PrivateBytes();

  for (int i = 0; i < 200; ++i) ASSERT_FALSE(useOnce()) << i;

  EXPECT_EQ(CountWindows(), windows);
  // The fonts, bitmaps, brushes and DCs that our owning types made and did
  // not delete (Wine's own count of a process's GDI objects is always 0).
  EXPECT_EQ(mirelon::win32::ownedGdiObjects, gdi);
  // Wine's GDI objects live in this process's memory: one leaked page
  // background per use would add tens of megabytes here.
  EXPECT_LT(PrivateBytes(), bytes + 8u * 1024 * 1024)
      << "private bytes grew by " << (PrivateBytes() - bytes) / 1024 << " KiB";
  EXPECT_TRUE(display_.messages.empty());
}

}  // namespace
}  // namespace mirelon::ui
