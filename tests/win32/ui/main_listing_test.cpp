// The main window while a listing runs beside it, in this process against
// the real window system and file system, with the listing slowed down by
// a test's file-system view: the count and the cursor it shows, Esc, the
// queue of what comes meanwhile, closing, and an error on the worker.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/system_parts.h"
#include "base/app_error.h"
#include "form/win32/error_display.h"
#include "listing/win32/drop_listing.h"
#include "listing/win32/find_file_system_view.h"
#include "listing/win32/logical_explorer_order.h"
#include "listing/win32/sort_key_collator.h"
#include "support/clipboard_access.h"
#include "support/made_drops.h"
#include "support/main_form_under_test.h"
#include "support/message_pump.h"
#include "support/process_usage.h"
#include "support/recording_display.h"
#include "support/slow_file_system.h"
#include "support/temp_tree.h"
#include "support/text.h"
#include "ui/main_form/layout.h"
#include "ui/main_form/listing_progress.h"
#include "ui/path_handover.h"
#include "ui/win32/main_form.h"
#include "win32/unique_handle.h"

namespace mirelon::ui {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using tests::Cp932;
using tests::MainFormUnderTest;
using tests::ReadBytes;

// The real file system, but no folder can be read, for a reason the
// listing does not expect.
class FailingFileSystem final : public listing::FileSystemView {
 public:
  bool IsFolder(std::wstring_view path) override { return real_.IsFolder(path); }
  bool Enumerate(std::wstring_view, listing::EntrySink&) override {
    throw base::AppError(L"読めません");
  }
  std::optional<listing::FolderId> Identify(std::wstring_view path) override {
    return real_.Identify(path);
  }

 private:
  listing::win32::FindFileSystemView real_;
};

// The count's place on the window as shown on screen: how many of its
// pixels are in the labels' text colour.
int TextPixelsInCountArea(HWND window) {
  ::UpdateWindow(window);
  struct WindowDc {
    HWND window;
    HDC dc;
    ~WindowDc() { ::ReleaseDC(window, dc); }
  } shown{window, ::GetDC(window)};
  RECT client;
  ::GetClientRect(window, &client);
  const double scale = client.right / 180.0;
  const form::Rect area = main_form::kCountArea;
  const COLORREF text = ::GetSysColor(COLOR_WINDOWTEXT);
  int count = 0;
  for (int y = static_cast<int>(area.top * scale); y < area.Bottom() * scale; ++y)
    for (int x = static_cast<int>(area.left * scale); x < area.Right() * scale; ++x)
      count += ::GetPixel(shown.dc, x, y) == text;
  return count;
}

// What this process holds, as a leak would show in it.
using tests::ProcessUsage;

ProcessUsage Usage() { return tests::UsageOfThisProcess(); }

bool BusyCursorOver(HWND window) {
  ::SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  return ::GetCursor() == ::LoadCursorW(nullptr, IDC_APPSTARTING);
}

// The program's window with the real file system slowed to 25 ms a name,
// a folder of 40 files (a second or so to list), a loose file, and an
// output folder; no editor, no clipboard copy.
class ListingBeside : public ::testing::Test {
 protected:
  void SetUp() override {
    big_ = tree_.MakeFolder(L"大きい");
    for (int i = 0; i < 40; ++i) tree_.MakeFile(L"大きい\\名前" + std::to_wstring(i) + L".txt");
    out_ = tree_.MakeFolder(L"出力");
    loose_ = tree_.MakeFile(L"ばら.txt");
    form_.FormCreate();
    form_.ApplySetting({out_, L"", false});
  }
  win32::MainFormPorts Ports(std::shared_ptr<listing::FileSystemView> fs) {
    const win32::MainFormPorts system = parts_.Ports();
    return {tree_ / L"Mirelon.exe",
            system.defaultFolder,
            system.profiles,
            system.existence,
            [fs](setting::ListingEncoding) { return fs; },
            system.collator,
            system.explorerOrder,
            system.delivery};
  }
  void Drop(const std::vector<std::wstring>& paths) {
    ::SendMessageW(form_.Handle(), WM_DROPFILES,
                   reinterpret_cast<WPARAM>(tests::MakeNarrowDrop(paths).release()), 0);
  }
  void PumpFor(std::chrono::milliseconds time) {
    const auto end = Clock::now() + time;
    tests::PumpMessagesUntil([&] { return Clock::now() >= end; });
  }
  bool WaitIdle() {
    return tests::PumpMessagesUntil([&] { return form_.Idle(); });
  }
  std::wstring Listing(const std::wstring& folder, int number) const {
    return folder + L"\\ミレロンfiles" + std::to_wstring(number) + L".txt";
  }
  // What the one road lists for paths at full speed.
  std::string Expected(const std::vector<std::wstring>& paths) {
    listing::win32::FindFileSystemView fs;
    listing::win32::SortKeyCollator collator;
    listing::win32::LogicalExplorerOrder explorer;
    return Cp932(listing::win32::ListDrop(paths, {}, {fs, collator, explorer}).Text());
  }

  tests::RecordingDisplay display_;
  tests::TempTree tree_;
  app::SystemParts parts_;
  // Shared with the window's listings, which may outlive the window.
  std::shared_ptr<tests::SlowFileSystem> slowShared_ = std::make_shared<tests::SlowFileSystem>(
      std::make_shared<listing::win32::FindFileSystemView>(), 25ms);
  tests::SlowFileSystem& slow_ = *slowShared_;
  MainFormUnderTest form_{Ports(slowShared_)};
  std::wstring big_, out_, loose_;
};

TEST_F(ListingBeside, AfterHalfASecondTheCountAndTheBusyCursorShowUntilTheListingEnds) {
  ::ShowWindow(form_.Handle(), SW_SHOWNA);
  const int before = TextPixelsInCountArea(form_.Handle());
  // Nothing shows before half a second. A loaded machine may sleep past that
  // before the look is over: that try is cancelled (it takes no number) and
  // made again, and a machine too slow for every try fails the test.
  bool looked = false;
  for (int tries = 0; tries < 5 && !looked; ++tries) {
    const auto start = Clock::now();
    Drop({big_});
    PumpFor(200ms);
    ASSERT_FALSE(form_.Idle());
    const int early = TextPixelsInCountArea(form_.Handle());
    const bool busy = BusyCursorOver(form_.Handle());
    looked = Clock::now() - start < 450ms;
    if (looked) {
      EXPECT_EQ(early, before) << "nothing yet";
      EXPECT_FALSE(busy) << "no busy cursor yet";
    } else {
      ::SendMessageW(form_.Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
      ASSERT_TRUE(WaitIdle());
    }
  }
  ASSERT_TRUE(looked) << "five tries each took half a second to look: too slow to tell";
  PumpFor(500ms);
  ASSERT_FALSE(form_.Idle());
  const int shown = TextPixelsInCountArea(form_.Handle());
  EXPECT_GT(shown, before + 10) << "the count is drawn";
  EXPECT_TRUE(BusyCursorOver(form_.Handle()));
  EXPECT_TRUE(BusyCursorOver(form_.Control(main_form::Lsetting))) << "over the labels too";

  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(TextPixelsInCountArea(form_.Handle()), before) << "gone at the end";
  EXPECT_FALSE(BusyCursorOver(form_.Handle()));
  EXPECT_EQ(ReadBytes(Listing(out_, 1)), Expected({big_}));
  EXPECT_EQ(form_.FileNo(), 2);
  EXPECT_TRUE(display_.messages.empty());
}

TEST_F(ListingBeside, EscCancelsTheRunningListingWithNoFileNoNumberAndNoClipboard) {
  form_.ApplySetting({out_, L"", true});
  tests::PutClipboardText(L"元の内容");
  Drop({big_});
  PumpFor(300ms);
  ASSERT_FALSE(form_.Idle());
  const auto pressed = Clock::now();
  ::SendMessageW(form_.Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
  ASSERT_TRUE(WaitIdle());
  EXPECT_LT(Clock::now() - pressed, 500ms);
  EXPECT_FALSE(tests::Exists(Listing(out_, 1)));
  EXPECT_EQ(form_.FileNo(), 1);
  EXPECT_EQ(tests::ClipboardText(), L"元の内容");

  // Only the running one goes: the one waiting behind it is listed, as
  // number 1, and not cancelled by it.
  Drop({big_});
  Drop({loose_});
  PumpFor(300ms);
  ::SendMessageW(form_.Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(ReadBytes(Listing(out_, 1)), Expected({loose_}));
  EXPECT_FALSE(tests::Exists(Listing(out_, 2)));
  EXPECT_EQ(form_.FileNo(), 2);
  EXPECT_TRUE(display_.messages.empty());
}

TEST_F(ListingBeside, WhatComesMeanwhileIsListedAfterInArrivalOrderEachWithTheSettingsItBeganWith) {
  Drop({big_});
  PumpFor(100ms);
  ASSERT_FALSE(form_.Idle());
  // A setting changed while it runs applies from the next listing on.
  const std::wstring later = tree_.MakeFolder(L"後");
  form_.ApplySetting({later, L"", false});
  const std::vector<unsigned char> handover = *MakeHandover({loose_});
  COPYDATASTRUCT message{kHandoverId, static_cast<DWORD>(handover.size()),
                         const_cast<unsigned char*>(handover.data())};
  EXPECT_EQ(::SendMessageW(form_.Handle(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&message)),
            TRUE);
  tests::PutClipboardBlock(CF_HDROP, tests::WideDropBlock({big_, loose_}));
  form_.PasteFiles();
  Drop({loose_, big_});
  EXPECT_FALSE(tests::Exists(Listing(out_, 1)));
  slow_.SetPace(0ms);
  ASSERT_TRUE(WaitIdle());

  EXPECT_EQ(ReadBytes(Listing(out_, 1)), Expected({big_}));
  EXPECT_FALSE(tests::Exists(Listing(later, 1)));
  EXPECT_EQ(ReadBytes(Listing(later, 2)), Expected({loose_}));
  EXPECT_EQ(ReadBytes(Listing(later, 3)), Expected({big_, loose_}));
  EXPECT_EQ(ReadBytes(Listing(later, 4)), Expected({loose_, big_}));
  EXPECT_EQ(form_.FileNo(), 5);
  EXPECT_TRUE(display_.messages.empty());
}

TEST_F(ListingBeside, ClosingOrTheSessionsEndStopsTheListingAtOnceWritingNothingForIt) {
  for (const UINT end : {WM_ENDSESSION, WM_CLOSE}) {
    SCOPED_TRACE(end);
    const std::wstring settings = tree_ / L"Mirelon.ini";
    ::DeleteFileW(settings.c_str());  // each pass's own
    ASSERT_FALSE(tests::Exists(settings));
    Drop({big_});
    Drop({loose_});
    PumpFor(300ms);
    ASSERT_FALSE(form_.Idle());
    const auto asked = Clock::now();
    ::SendMessageW(form_.Handle(), end, TRUE, 0);
    EXPECT_LT(Clock::now() - asked, 500ms);
    EXPECT_TRUE(form_.Idle()) << "the waiting one is dropped too";
    tests::PumpWaitingMessages();
    EXPECT_FALSE(tests::Exists(Listing(out_, 1)));
    EXPECT_EQ(form_.FileNo(), 1);
    EXPECT_TRUE(tests::Exists(settings)) << "the settings are saved";
  }
  EXPECT_FALSE(::IsWindow(form_.Handle()));
  EXPECT_TRUE(display_.messages.empty());
}

TEST_F(ListingBeside, AListingThatEndsWhileADialogIsOpenTakesItsCountAndCursorAwayAtOnce) {
  ::ShowWindow(form_.Handle(), SW_SHOWNA);
  const int before = TextPixelsInCountArea(form_.Handle());
  Drop({big_});
  PumpFor(700ms);
  ASSERT_FALSE(form_.Idle());
  ASSERT_GT(TextPixelsInCountArea(form_.Handle()), before + 10);
  ::EnableWindow(form_.Handle(), FALSE);  // as a dialog or a box does while it is open
  slow_.SetPace(0ms);
  EXPECT_TRUE(tests::PumpMessagesUntil([&] { return !BusyCursorOver(form_.Handle()); }))
      << "the cursor goes as the listing ends";
  PumpFor(300ms);
  EXPECT_EQ(TextPixelsInCountArea(form_.Handle()), before) << "and the count";
  EXPECT_FALSE(form_.Idle()) << "delivered only once the dialog has gone";
  EXPECT_FALSE(tests::Exists(Listing(out_, 1)));
  ::EnableWindow(form_.Handle(), TRUE);
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(ReadBytes(Listing(out_, 1)), Expected({big_}));
  EXPECT_TRUE(display_.messages.empty());
}

TEST_F(ListingBeside, ClosingNeverWaitsForAListingStuckInOneCallOfTheFileSystem) {
  // Every folder's enumeration first hangs for ten seconds inside its call,
  // as on an offline share.
  MainFormUnderTest form(Ports(std::make_shared<tests::SlowFileSystem>(
      std::make_shared<listing::win32::FindFileSystemView>(), 0ms, 10s)));
  form.FormCreate();
  form.ApplySetting({out_, L"", false});
  ::SendMessageW(form.Handle(), WM_DROPFILES,
                 reinterpret_cast<WPARAM>(tests::MakeNarrowDrop({big_}).release()), 0);
  PumpFor(300ms);
  ASSERT_FALSE(form.Idle());
  const auto asked = Clock::now();
  ::SendMessageW(form.Handle(), WM_CLOSE, 0, 0);
  EXPECT_LT(Clock::now() - asked, 500ms);
  EXPECT_FALSE(::IsWindow(form.Handle()));
  EXPECT_TRUE(form.Idle());
  EXPECT_TRUE(tests::Exists(tree_ / L"Mirelon.ini")) << "the settings are saved";
  tests::PumpWaitingMessages();
  EXPECT_FALSE(tests::Exists(Listing(out_, 1)));
  EXPECT_TRUE(display_.messages.empty());
  // The listing's thread is still inside its call; the process ends without it.
}

TEST_F(ListingBeside, AnErrorOnTheWorkerIsShownAsADropsErrorIsAndTheNextListingFollows) {
  MainFormUnderTest form(Ports(std::make_shared<FailingFileSystem>()));
  form.FormCreate();
  form.ApplySetting({out_, L"", false});
  ::SendMessageW(form.Handle(), WM_DROPFILES,
                 reinterpret_cast<WPARAM>(tests::MakeNarrowDrop({big_}).release()), 0);
  ::SendMessageW(form.Handle(), WM_DROPFILES,
                 reinterpret_cast<WPARAM>(tests::MakeNarrowDrop({loose_}).release()), 0);
  ASSERT_TRUE(tests::PumpMessagesUntil([&] { return form.Idle(); }));
  EXPECT_EQ(display_.messages, std::vector<std::wstring>{L"読めません"});
  EXPECT_EQ(ReadBytes(Listing(out_, 1)), Expected({loose_}));
  EXPECT_EQ(form.FileNo(), 2);
}

BOOL CALLBACK FindBox(HWND window, LPARAM param) {
  wchar_t name[16] = {};
  ::GetClassNameW(window, name, 16);
  if (std::wstring_view(name) != L"#32770" || !::IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(param) = window;
  return FALSE;
}

// The message box of this thread, once one shows; null at the deadline.
HWND BoxOfThread(DWORD thread, std::chrono::milliseconds deadline) {
  const auto end = Clock::now() + deadline;
  do {
    HWND found = nullptr;
    ::EnumThreadWindows(thread, &FindBox, reinterpret_cast<LPARAM>(&found));
    if (found) return found;
    std::this_thread::sleep_for(20ms);
  } while (Clock::now() < end);
  return nullptr;
}

TEST_F(ListingBeside, WhatComesWhileAWorkersErrorIsShownInARealBoxWaitsForTheBoxToGo) {
  MainFormUnderTest form(Ports(std::make_shared<FailingFileSystem>()));
  form.FormCreate();
  form.ApplySetting({out_, L"", false});
  form::win32::SetErrorDisplay(nullptr);  // the system's own box, as the program shows it
  const mirelon::win32::ScopeExit recording(
      [this]() noexcept { form::win32::SetErrorDisplay(&display_); });

  // While the box waits on this thread, another drops a file and looks:
  // listed behind the box, it would already be there.
  struct Seen {
    bool box = false, listedBehind = true;
    int laterBoxes = 0;
  } seen;
  const DWORD windowThread = ::GetCurrentThreadId();
  std::thread user([&, window = form.Handle()] {
    HWND box = BoxOfThread(windowThread, 20s);
    if (!box) return;
    seen.box = true;
    ::SendMessageW(window, WM_DROPFILES,
                   reinterpret_cast<WPARAM>(tests::MakeNarrowDrop({loose_}).release()), 0);
    std::this_thread::sleep_for(500ms);
    seen.listedBehind = tests::Exists(Listing(out_, 1));
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
    // Any later box is counted and answered, so that the test ends.
    for (const auto end = Clock::now() + 5s; ::IsWindow(box) && Clock::now() < end;)
      std::this_thread::sleep_for(20ms);
    while ((box = BoxOfThread(windowThread, 500ms)) != nullptr) {
      ++seen.laterBoxes;
      ::PostMessageW(box, WM_COMMAND, IDOK, 0);
      for (const auto end = Clock::now() + 5s; ::IsWindow(box) && Clock::now() < end;)
        std::this_thread::sleep_for(20ms);
    }
  });
  ::SendMessageW(form.Handle(), WM_DROPFILES,
                 reinterpret_cast<WPARAM>(tests::MakeNarrowDrop({big_}).release()), 0);
  const bool idle = tests::PumpMessagesUntil([&] { return form.Idle(); });
  user.join();
  ASSERT_TRUE(idle);
  ASSERT_TRUE(seen.box) << "the worker's error in a box";
  EXPECT_FALSE(seen.listedBehind) << "nothing listed while the box shows";
  EXPECT_EQ(seen.laterBoxes, 0) << "the error shown once";
  EXPECT_EQ(ReadBytes(Listing(out_, 1)), Expected({loose_}));
  EXPECT_EQ(form.FileNo(), 2);
  EXPECT_TRUE(display_.messages.empty());
}

TEST_F(ListingBeside, AThousandListingsMixedAndCancelledLeaveTheProcessAsTheTenthDid) {
  const std::wstring small = tree_.MakeFolder(L"小さい");
  for (int i = 0; i < 3; ++i) tree_.MakeFile(L"小さい\\" + std::to_wstring(i) + L".txt");
  tests::PutClipboardBlock(CF_HDROP, tests::WideDropBlock({small, loose_}));
  const std::vector<unsigned char> handover = *MakeHandover({loose_, small});
  COPYDATASTRUCT message{kHandoverId, static_cast<DWORD>(handover.size()),
                         const_cast<unsigned char*>(handover.data())};
  ProcessUsage tenth;
  int cancelled = 0;
  for (int i = 0; i < 1000; ++i) {
    const bool cancel = i % 10 == 9;
    slow_.SetPace(cancel ? 100ms : 0ms);
    switch (i % 3) {
      case 0:
        Drop({small, loose_});
        break;
      case 1:
        ::SendMessageW(form_.Handle(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&message));
        break;
      default:
        form_.PasteFiles();
        break;
    }
    if (cancel) {
      tests::PumpWaitingMessages();  // started
      ::SendMessageW(form_.Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
      ++cancelled;
    }
    ASSERT_TRUE(WaitIdle()) << i;
    if (i == 9) tenth = Usage();
  }
  const ProcessUsage last = Usage();
  ASSERT_TRUE(tenth.handles && tenth.gdi && tenth.user && tenth.privateBytes && tenth.threads)
      << "every measure answered: " << tests::Cp932(tests::Described(tenth));
  EXPECT_EQ(form_.FileNo(), 1 + 1000 - cancelled);
  EXPECT_EQ(last.threads, tenth.threads) << "no thread left behind";
  // Flat within a few per cent (and a couple of objects for small counts).
  auto flat = [](double now, double then) { return now <= then * 1.03 + 2; };
  EXPECT_PRED2(flat, last.handles, tenth.handles);
  EXPECT_PRED2(flat, last.gdi, tenth.gdi);
  EXPECT_PRED2(flat, last.user, tenth.user);
  EXPECT_LE(last.privateBytes, tenth.privateBytes * 1.05) << tenth.privateBytes;
  std::printf(
      "usage after 10: handles=%lu gdi=%lu user=%lu private=%lu threads=%lu\n"
      "usage after 1000: handles=%lu gdi=%lu user=%lu private=%lu threads=%lu\n",
      tenth.handles, tenth.gdi, tenth.user, static_cast<unsigned long>(tenth.privateBytes),
      tenth.threads, last.handles, last.gdi, last.user,
      static_cast<unsigned long>(last.privateBytes), last.threads);
  EXPECT_TRUE(display_.messages.empty());
}

}  // namespace
}  // namespace mirelon::ui
