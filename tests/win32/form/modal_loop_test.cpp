// The modal loop with a stand-in for its form: what it does to the other
// windows and the error boxes while it runs, and how it ends.
#include "form/win32/modal_loop.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "form/win32/error_display.h"
#include "support/recording_display.h"
#include "win32/unique_handle.h"

namespace mirelon::form::win32 {
namespace {

constexpr UINT kStep = WM_APP + 1;  // posted to the thread: one step of a test

void PostStep() { ::PostThreadMessageW(::GetCurrentThreadId(), kStep, 0, 0); }

mirelon::win32::OwnedWindow Popup(DWORD visible) {
  return mirelon::win32::OwnedWindow(::CreateWindowExW(
      0, L"STATIC", L"", WS_POPUP | visible, 10, 10, 50, 50, nullptr, nullptr, nullptr, nullptr));
}

// Posts one step once the window shows, and runs step for each; fails
// to take a WM_CLOSE.
class Client final : public ModalClient {
 public:
  explicit Client(std::function<void(int)> step) : step_(std::move(step)) {}
  void Shown() override { PostStep(); }
  bool Offer(const MSG& msg) override {
    if (msg.message == WM_CLOSE) throw std::runtime_error("a failed key");
    if (msg.hwnd || msg.message != kStep) return false;
    step_(steps++);
    return true;
  }
  int steps = 0;

 private:
  std::function<void(int)> step_;
};

class ModalLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window_);
    ASSERT_TRUE(other_);
    ASSERT_TRUE(hidden_);
  }

  mirelon::win32::OwnedWindow window_ = Popup(0);
  mirelon::win32::OwnedWindow other_ = Popup(WS_VISIBLE);
  mirelon::win32::OwnedWindow hidden_ = Popup(0);
  tests::RecordingDisplay display_;
  ModalLoop loop_;
};

TEST_F(ModalLoopTest, WhileItRunsTheOtherWindowsWaitAndTheBoxesAreItsThenAllIsAsBefore) {
  const HWND before = ::GetDesktopWindow();  // any owner the boxes had before
  MessageBoxDisplay().SetOwner(before);
  Client client([&](int) {
    EXPECT_TRUE(::IsWindowVisible(window_.get()));
    EXPECT_TRUE(::IsWindowEnabled(window_.get()));
    EXPECT_FALSE(::IsWindowEnabled(other_.get()));
    EXPECT_TRUE(::IsWindowEnabled(hidden_.get()));  // takes no input: left alone
    EXPECT_EQ(MessageBoxDisplay().Owner(), window_.get());
    loop_.End(7);
  });
  EXPECT_EQ(loop_.Run(window_.get(), client), 7);
  EXPECT_EQ(client.steps, 1);
  EXPECT_FALSE(::IsWindowVisible(window_.get()));
  EXPECT_TRUE(::IsWindowEnabled(other_.get()));
  EXPECT_EQ(MessageBoxDisplay().Owner(), before);
  MessageBoxDisplay().SetOwner(nullptr);
}

// A message the form failed to take is not handed on either: a close
// would have destroyed the window.
TEST_F(ModalLoopTest, AnErrorOfTheFormIsShownTheMessageGoesNoFurtherAndTheLoopGoesOn) {
  Client client([&](int step) {
    if (step == 0) {
      ::PostMessageW(window_.get(), WM_CLOSE, 0, 0);
      PostStep();
      return;
    }
    EXPECT_TRUE(::IsWindow(window_.get()));
    loop_.End(2);
  });
  EXPECT_EQ(loop_.Run(window_.get(), client), 2);
  EXPECT_EQ(client.steps, 2);
  ASSERT_EQ(display_.messages.size(), 1u);
  EXPECT_EQ(display_.owners[0], window_.get());  // over the form, not behind it
}

TEST_F(ModalLoopTest, AQuitEndsItWithNoResultAndIsPostedAgainForTheOuterLoop) {
  Client client([&](int) { ::PostQuitMessage(3); });
  EXPECT_EQ(loop_.Run(window_.get(), client), 0);
  EXPECT_TRUE(::IsWindowEnabled(other_.get()));
  EXPECT_FALSE(::IsWindowVisible(window_.get()));
  MSG msg;
  ASSERT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 3u);
}

}  // namespace
}  // namespace mirelon::form::win32
