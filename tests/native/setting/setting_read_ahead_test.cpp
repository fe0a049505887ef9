/*
 * Checks setting::SettingReadAhead, which reads the settings on another thread and hands them over
 * when Take is called. ThreadNotingProfiles plays the settings file and CallLog records the order
 * in which the window is placed, so the result can be compared with a plain LoadSetting. The fakes
 * have no lock: their fields are set before the read-ahead object is made and looked at only after
 * Take or the destructor has returned.
 */
#include "setting/setting_read_ahead.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/app_error.h"

namespace mirelon {
namespace {

// A settings file as a map that notes the thread it is read on, and
// refuses the read of one key.
class ThreadNotingProfiles final : public setting::ProfileOpener {
 public:
  std::unique_ptr<setting::ProfileStore> Open(const std::wstring&) override {
    // Noted before the refusal, so the thread is known even when opening fails.
    openedOn = std::this_thread::get_id();
    if (refuseOpen) throw base::AppError(L"cannot open");
    return std::make_unique<Store>(*this);
  }

  std::map<std::wstring, std::wstring> values;  // by key; the sections do not matter here
  // While empty it matches none of the settings' keys, so nothing is refused.
  std::wstring refusedKey;
  bool refuseOpen = false;
  std::thread::id openedOn;

 private:
  class Store final : public setting::ProfileStore {
   public:
    explicit Store(ThreadNotingProfiles& owner) : owner_(owner) {}
    std::wstring ReadString(std::wstring_view, std::wstring_view key,
                            std::wstring_view defaultValue) override {
      if (key == owner_.refusedKey) throw base::AppError(L"cannot read");
      const auto it = owner_.values.find(std::wstring(key));
      return it != owner_.values.end() ? it->second : std::wstring(defaultValue);
    }
    void WriteString(std::wstring_view, std::wstring_view, std::wstring_view) override {}

   private:
    // The store works on the owner's map directly, so the owner has to outlive every store it
    // opens.
    ThreadNotingProfiles& owner_;
  };
};

// Says no to everything. D:\Out is still expected as the loaded folder, which shows that loading
// alone does not test whether paths exist.
class NoExistence final : public setting::ExistenceChecks {
 public:
  bool FolderExists(const std::wstring&) override { return false; }
  bool FileExists(const std::wstring&) override { return false; }
};

// The calls a window is given, in order.
struct CallLog final : setting::WindowPosition {
  std::int32_t Left() const override { return 0; }
  std::int32_t Top() const override { return 0; }
  void SetLeft(std::int32_t v) override { calls.push_back(L"left " + std::to_wstring(v)); }
  void SetTop(std::int32_t v) override { calls.push_back(L"top " + std::to_wstring(v)); }
  std::vector<std::wstring> calls;
};

constexpr wchar_t kExe[] = L"C:\\Tools\\Mirelon.exe";
constexpr wchar_t kTemp[] = L"C:\\Temp";

class SettingReadAheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    profiles.values = {{L"Left", L"-8"},          {L"Top", L"$20"},    {L"Folder", L"D:\\Out"},
                       {L"Editor", L"C:\\e.exe"}, {L"CopyClip", L"1"}, {L"Format", L"2"},
                       {L"Exclude", L"*.tmp"}};
  }

  // Declared before the store that is built from them, so they are also destroyed after it.
  ThreadNotingProfiles profiles;
  NoExistence existence;
  setting::SettingStore store{kExe, kTemp, profiles, existence};
  CallLog window;
};

TEST_F(SettingReadAheadTest, TakeDoesWhatLoadSettingDoesFromAReadOnAnotherThread) {
  setting::SettingReadAhead ahead(kExe, kTemp, profiles, existence);
  // The file has no such key, so only a default that is really written can turn this back to
  // false.
  store.FSetting.Subfolders = true;  // set by the read too, to its default
  ASSERT_TRUE(ahead.Take(store, window));
  EXPECT_NE(profiles.openedOn, std::this_thread::get_id());

  // The same file read the ordinary way gives the yardstick for the window calls.
  CallLog loadedWindow;
  setting::SettingStore loaded{kExe, kTemp, profiles, existence};
  loaded.LoadSetting(loadedWindow);
  EXPECT_EQ(window.calls, (std::vector<std::wstring>{L"left -8", L"top 32"}));
  EXPECT_EQ(window.calls, loadedWindow.calls);
  const setting::TSetting& s = store.FSetting;
  EXPECT_EQ(s.Folder, L"D:\\Out");
  EXPECT_EQ(s.Editor, L"C:\\e.exe");
  EXPECT_TRUE(s.CopyClip);
  EXPECT_EQ(s.Format, setting::ListingFormat::kCsv);
  EXPECT_EQ(s.Exclude, L"*.tmp");
  EXPECT_FALSE(s.Subfolders);

  // Taken once: a second call is a read of its own, here FormCreate's.
  window.calls.clear();
  // The result has been given away, so Take reports false and leaves the window alone.
  EXPECT_FALSE(ahead.Take(store, window));
  EXPECT_TRUE(window.calls.empty());
}

// Left and Top reach the window before the later keys matter: refusing Top leaves only "left -8",
// and refusing Folder leaves both places set. Refusing to open leaves none.
TEST_F(SettingReadAheadTest, AnErrorOfTheReadIsRaisedByTakeAfterThePlacesSetBeforeIt) {
  struct Case {
    bool refuseOpen;
    const wchar_t* refusedKey;
    std::vector<std::wstring> calls;
  } cases[] = {
      {true, L"", {}},
      {false, L"Top", {L"left -8"}},
      {false, L"Folder", {L"left -8", L"top 32"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.refusedKey)));
    profiles.refuseOpen = c.refuseOpen;
    profiles.refusedKey = c.refusedKey;
    window.calls.clear();
    setting::SettingReadAhead ahead(kExe, kTemp, profiles, existence);
    // Only Take stands inside the check, so an error thrown already by the constructor would fail
    // the test.
    EXPECT_THROW(ahead.Take(store, window), base::AppError);
    EXPECT_EQ(window.calls, c.calls);
  }
}

TEST_F(SettingReadAheadTest, OneNeverTakenIsWaitedForWhenItGoes) {
  { setting::SettingReadAhead ahead(kExe, kTemp, profiles, existence); }
  // A default-made id belongs to no thread, so any other value shows that Open was reached.
  // Reading it without a lock depends on the destructor having waited.
  EXPECT_NE(profiles.openedOn, std::thread::id());  // it ran, and has ended before the profiles go
}

}  // namespace
}  // namespace mirelon
