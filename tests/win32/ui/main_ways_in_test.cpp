// The main window's ways in besides a drag, in this process against the
// real window system: paths handed over as a second start hands them (and
// as any other process might send them), and files pasted from the
// clipboard. Each must list exactly what a drop of the same paths lists.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/system_parts.h"
#include "listing/win32/clipboard_drop.h"
#include "support/clipboard_access.h"
#include "support/main_form_under_test.h"
#include "support/main_window_test.h"
#include "support/message_pump.h"
#include "support/recording_display.h"
#include "support/temp_tree.h"
#include "support/text.h"
#include "ui/path_handover.h"
#include "ui/win32/main_form.h"
#include "win32/codepage.h"

namespace mirelon::ui {
namespace {

using tests::Cp932;
using tests::MainFormUnderTest;
using tests::NarrowDrop;
using tests::ReadBytes;
using tests::RecordingDisplay;
using tests::TempTree;

// Handles what this thread has been posted, as the message loop would,
// until no listing of form runs or waits.
void DispatchPosted(const win32::TMainForm& form) {
  EXPECT_TRUE(tests::PumpMessagesUntil([&] { return form.Idle(); }));
}

LRESULT SendCopyData(HWND window, ULONG_PTR id, const void* data, std::size_t bytes) {
  COPYDATASTRUCT message{id, static_cast<DWORD>(bytes), const_cast<void*>(data)};
  return ::SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&message));
}

LRESULT SendHandover(HWND window, const std::vector<std::wstring>& paths) {
  const std::optional<std::vector<unsigned char>> data = MakeHandover(paths);
  EXPECT_TRUE(data);
  return data ? SendCopyData(window, kHandoverId, data->data(), data->size()) : 0;
}

// Keys held as this thread's keyboard state reports them, while this lives.
class HeldKeys {
 public:
  explicit HeldKeys(const std::vector<int>& keys) {
    BYTE state[256] = {};
    for (int key : keys) state[key] = 0x80;
    ::SetKeyboardState(state);
  }
  ~HeldKeys() {
    BYTE none[256] = {};
    ::SetKeyboardState(none);
  }
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;
};

// The program's window with its own parts, the program itself in a
// temporary tree, its output going to a folder there with no editor and no
// clipboard copy; and a folder, a loose file and their listing as one drop.
class WaysIn : public tests::MainWindowTest {
 protected:
  void SetUp() override {
    form_.FormCreate();
    out_ = tree_.MakeFolder(L"出力");
    form_.ApplySetting({out_, L"", false});
    folder_ = tree_.MakeFolder(L"ソフト");  // 0x5C as a trail byte in CP932
    tree_.MakeFile(L"ソフト\\表示.txt");
    loose_ = tree_.MakeFile(L"ばら.txt");
  }
  std::wstring Listing(int number) const {
    return out_ + L"\\ミレロンfiles" + std::to_wstring(number) + L".txt";
  }
  std::string DropListing() const {
    return Cp932(
        tests::Joined({L"[" + folder_ + L"]", L"", L"表示.txt", L"", std::wstring(50, L'-'), L"",
                       L"[" + tree_.Path() + L"]", L"", L"ばら.txt"}));
  }

  MainFormUnderTest form_{Ports()};
  std::wstring out_, folder_, loose_;
};

TEST_F(WaysIn, AHandoverIsAnsweredAtOnceAndListedAsADropOnceTheWindowTakesDropsAgain) {
  // Disabled, as by the settings dialog or an error box: it answers, keeps
  // the paths in order and lists nothing yet.
  ::EnableWindow(form_.Handle(), FALSE);
  EXPECT_EQ(SendHandover(form_.Handle(), {folder_, loose_}), TRUE);
  EXPECT_EQ(SendHandover(form_.Handle(), {loose_}), TRUE);
  tests::PumpWaitingMessages();
  EXPECT_FALSE(form_.Idle());
  EXPECT_EQ(form_.FileNo(), 1);
  EXPECT_FALSE(tests::Exists(Listing(1)));

  ::EnableWindow(form_.Handle(), TRUE);
  DispatchPosted(form_);
  EXPECT_EQ(form_.FileNo(), 3);
  EXPECT_EQ(ReadBytes(Listing(1)), DropListing());
  EXPECT_EQ(ReadBytes(Listing(2)),
            Cp932(tests::Joined({L"[" + tree_.Path() + L"]", L"", L"ばら.txt"})));
  // A drop of the same paths gives the same bytes.
  ::SendMessageW(form_.Handle(), WM_DROPFILES,
                 reinterpret_cast<WPARAM>(NarrowDrop({folder_, loose_})), 0);
  DispatchPosted(form_);
  EXPECT_EQ(ReadBytes(Listing(3)), ReadBytes(Listing(1)));
  EXPECT_TRUE(display_.messages.empty());
}

TEST_F(WaysIn, AWindowThatIsNoDropTargetTakesNoHandoverAndNoPaste) {
  MainFormUnderTest unregistered(Ports());  // FormCreate never ran
  EXPECT_EQ(SendHandover(unregistered.Handle(), {loose_}), FALSE);
  EXPECT_FALSE(unregistered.HandPaths({loose_}));
  tests::PutClipboardBlock(CF_HDROP, tests::WideDropBlock({loose_}));
  {
    const HeldKeys ctrl({VK_CONTROL});
    ::SendMessageW(unregistered.Handle(), WM_KEYDOWN, 'V', 0);
  }
  DispatchPosted(form_);
  EXPECT_EQ(unregistered.FileNo(), 1);
}

TEST_F(WaysIn, HostileCopyDataIsIgnoredSilentlyAndTheNextDropIsListed) {
  const std::vector<unsigned char> good = *MakeHandover({folder_});
  std::vector<unsigned char> odd = good;
  odd.push_back(0);
  // Well-formed but for its size: a path the length of the limit.
  const std::vector<unsigned char> huge = *MakeHandover(
      {folder_ + L"\\" + std::wstring(kHandoverMaxBytes / 2 - folder_.size() - 3, L'x')});
  std::vector<unsigned char> over = huge;
  over.insert(over.begin() + 6, {'x', 0});
  const struct {
    const char* what;
    ULONG_PTR id;
    const void* data;
    std::size_t bytes;
  } cases[] = {
      {"wrong identifier", kHandoverId + 1, good.data(), good.size()},
      {"odd byte count", kHandoverId, odd.data(), odd.size()},
      {"no terminator", kHandoverId, good.data(), good.size() - 4},
      {"no list end", kHandoverId, good.data(), good.size() - 2},
      {"zero bytes", kHandoverId, good.data(), 0},
      {"zero bytes and no data", kHandoverId, nullptr, 0},
      {"a very large count", kHandoverId, good.data(), 0x7FFFFFFE},
      {"over the size limit", kHandoverId, over.data(), over.size()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SendCopyData(form_.Handle(), c.id, c.data, c.bytes), FALSE);
  }
  EXPECT_EQ(::SendMessageW(form_.Handle(), WM_COPYDATA, 0, 0), FALSE);
  DispatchPosted(form_);
  EXPECT_EQ(form_.FileNo(), 1);
  EXPECT_TRUE(display_.messages.empty());

  // The path as long as the limit allows is taken (and listed, first, as a
  // missing folder), so the limit itself is what refused it one character
  // longer; the drop after it follows in turn.
  EXPECT_EQ(SendCopyData(form_.Handle(), kHandoverId, huge.data(), huge.size()), TRUE);
  ::SendMessageW(form_.Handle(), WM_DROPFILES,
                 reinterpret_cast<WPARAM>(NarrowDrop({folder_, loose_})), 0);
  DispatchPosted(form_);
  EXPECT_TRUE(
      ReadBytes(Listing(1)).value_or("").starts_with("[" + mirelon::win32::Narrow(folder_)));
  EXPECT_EQ(ReadBytes(Listing(2)), DropListing());
  EXPECT_EQ(form_.FileNo(), 3);
}

TEST_F(WaysIn, CtrlVAndShiftInsertListTheCopiedFilesAndLeaveThemOnTheClipboard) {
  tests::PutClipboardBlock(CF_HDROP, tests::WideDropBlock({folder_, loose_}));
  const LPARAM altHeld = 1 << 29, repeated = 1 << 30;
  const struct {
    const char* what;
    UINT message;
    WPARAM key;
    std::vector<int> held;
    LPARAM flags;
    bool lists;
  } keys[] = {
      {"Ctrl+V", WM_KEYDOWN, 'V', {VK_CONTROL}, 0, true},
      {"Shift+Insert", WM_KEYDOWN, VK_INSERT, {VK_SHIFT}, 0, true},
      {"Ctrl+V held down: its repeats", WM_KEYDOWN, 'V', {VK_CONTROL}, repeated, false},
      {"Shift+Insert held down", WM_KEYDOWN, VK_INSERT, {VK_SHIFT}, repeated, false},
      {"Ctrl+Shift+V", WM_KEYDOWN, 'V', {VK_CONTROL, VK_SHIFT}, 0, true},
      {"V", WM_KEYDOWN, 'V', {}, 0, false},
      {"Shift+V", WM_KEYDOWN, 'V', {VK_SHIFT}, 0, false},
      {"Insert", WM_KEYDOWN, VK_INSERT, {}, 0, false},
      {"Ctrl+Insert", WM_KEYDOWN, VK_INSERT, {VK_CONTROL}, 0, false},
      // With Ctrl down the system sends WM_KEYDOWN, Alt reported in it.
      {"Ctrl+Alt+V, AltGr+V", WM_KEYDOWN, 'V', {VK_CONTROL, VK_MENU}, altHeld, false},
      {"Ctrl+Alt+V, Alt not in the message", WM_KEYDOWN, 'V', {VK_CONTROL, VK_MENU}, 0, false},
  };
  std::int32_t number = 1;
  for (const auto& k : keys) {
    SCOPED_TRACE(k.what);
    {
      const HeldKeys held(k.held);
      ::SendMessageW(form_.Handle(), k.message, k.key, k.flags);
    }
    DispatchPosted(form_);
    if (k.lists) {
      EXPECT_EQ(ReadBytes(Listing(number++)), DropListing());
    }
    EXPECT_EQ(form_.FileNo(), number);
  }
  EXPECT_EQ(tests::ClipboardFiles(), (std::vector<std::wstring>{folder_, loose_}));
  EXPECT_TRUE(display_.messages.empty());
}

// A file drop (CF_HDROP) with the header's fields as given, then bytes.
std::string DropBlock(DWORD pFiles, BOOL wide, const std::string& bytes, LONG y = 0) {
  DROPFILES header{};
  header.pFiles = pFiles;
  header.pt.y = y;
  header.fWide = wide;
  return std::string(reinterpret_cast<const char*>(&header), sizeof header) + bytes;
}

TEST_F(WaysIn, CtrlVWithoutFilesOnTheClipboardDoesNothing) {
  std::string unterminated = tests::WideDropBlock({loose_});
  unterminated.resize(unterminated.size() - 4);  // no list end
  const std::string narrowPath = mirelon::win32::Narrow(loose_);
  const struct {
    const char* what;
    unsigned format;
    std::string bytes;
  } contents[] = {
      {"text", CF_UNICODETEXT, std::string("t\0e\0x\0t\0\0\0", 10)},
      {"a drop whose paths lie past its end", CF_HDROP, DropBlock(4096, TRUE, "a\0\0")},
      // Read from there, the header would hold the path "a" and the list's end.
      {"a drop whose paths start inside its header", CF_HDROP,
       DropBlock(offsetof(DROPFILES, pt.y), TRUE, std::string("\0\0", 2), L'a')},
      {"a drop whose list has no end", CF_HDROP, unterminated},
      {"a narrow drop whose list has no end", CF_HDROP,
       DropBlock(sizeof(DROPFILES), FALSE, narrowPath)},
      {"a drop with no paths", CF_HDROP, tests::WideDropBlock({})},
      {"a narrow drop with no paths", CF_HDROP,
       DropBlock(sizeof(DROPFILES), FALSE, std::string("\0\0", 2))},
  };
  for (const auto& c : contents) {
    SCOPED_TRACE(c.what);
    tests::PutClipboardBlock(c.format, c.bytes);
    // The reader's own answer: whatever the system's drop functions would
    // make of such a block, it never reaches them.
    EXPECT_FALSE(listing::win32::CopyClipboardDrop(form_.Handle()));
    const HeldKeys ctrl({VK_CONTROL});
    ::SendMessageW(form_.Handle(), WM_KEYDOWN, 'V', 0);
    EXPECT_EQ(form_.FileNo(), 1);
  }
  // A whole narrow drop is one it takes.
  tests::PutClipboardBlock(
      CF_HDROP, DropBlock(sizeof(DROPFILES), FALSE, narrowPath + std::string("\0\0", 2)));
  EXPECT_TRUE(listing::win32::CopyClipboardDrop(form_.Handle()));

  ::OpenClipboard(nullptr);
  ::EmptyClipboard();
  ::CloseClipboard();
  EXPECT_FALSE(listing::win32::CopyClipboardDrop(form_.Handle()));
  {
    const HeldKeys ctrl({VK_CONTROL});
    ::SendMessageW(form_.Handle(), WM_KEYDOWN, 'V', 0);  // an empty clipboard
  }
  EXPECT_EQ(form_.FileNo(), 1);
  EXPECT_TRUE(display_.messages.empty());
}

}  // namespace
}  // namespace mirelon::ui
