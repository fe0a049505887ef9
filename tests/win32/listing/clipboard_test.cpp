// The clipboard object against the real clipboard: another thread of ours
// holds it open for a while, as a clipboard manager does after a change.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "base/app_error.h"
#include "base/program_fault.h"
#include "support/clipboard_access.h"
#include "win32/clipboard.h"
#include "win32/message_window.h"
#include "win32/unique_handle.h"

namespace mirelon {
namespace {

using tests::ClipboardText;
using tests::PutClipboardText;

base::TextPieces Text(const wchar_t* text) { return {text}; }

// Opens the clipboard on a thread of its own, holds it for holdMs and then
// closes it. The constructor returns once the clipboard is held.
class ClipboardHeldByAnotherThread {
 public:
  explicit ClipboardHeldByAnotherThread(DWORD holdMs)
      : held_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)), thread_([this, holdMs] {
          win32::OwnedWindow window = win32::CreateMessageWindow();
          if (!::OpenClipboard(window.get())) return;
          win32::OpenedClipboard open(true);
          ::SetEvent(held_.get());
          ::Sleep(holdMs);
        }) {
    if (::WaitForSingleObject(held_.get(), 5000) != WAIT_OBJECT_0) {
      thread_.join();
      throw std::runtime_error("the other thread could not open the clipboard");
    }
  }
  ~ClipboardHeldByAnotherThread() { thread_.join(); }

 private:
  win32::KernelHandle held_;
  std::thread thread_;
};

class ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window_);
    PutClipboardText(L"before");
  }
  win32::OwnedWindow window_ = win32::CreateMessageWindow();
};

TEST_F(ClipboardTest, HeldForAMomentIsWaitedFor) {
  ClipboardHeldByAnotherThread held(40);
  win32::Clipboard(window_.get()).SetText(Text(L"一覧"));
  EXPECT_EQ(ClipboardText(), L"一覧");
}

TEST_F(ClipboardTest, HeldForLongGivesTheOpenErrorAndKeepsTheContent) {
  ClipboardHeldByAnotherThread held(1500);
  try {
    win32::Clipboard(window_.get()).SetText(Text(L"一覧"));
    FAIL() << "the clipboard was opened while held";
  } catch (const base::AppError& e) {
    EXPECT_TRUE(e.Message().starts_with(L"クリップボード "))
        << ::testing::PrintToString(e.Message());
    EXPECT_TRUE(e.Message().ends_with(L" を開けません")) << ::testing::PrintToString(e.Message());
  }
  EXPECT_EQ(ClipboardText(), L"before");
}

TEST_F(ClipboardTest, NoOwnerIsRefusedBeforeTheClipboardIsTouched) {
  EXPECT_THROW(win32::Clipboard(nullptr), base::ProgramFault);
  EXPECT_EQ(ClipboardText(), L"before");
}

}  // namespace
}  // namespace mirelon
