#pragma once
// The settings file read ahead, on a thread of its own, while the main
// window is being made: under Wine each key costs the system's profile
// functions an open and a close of the file, about 4 ms for the 17 keys,
// and making the window is mostly Wine's own waiting. The read goes into a
// store of its own; the window's store and the window itself learn of it
// only when FormCreate takes it, where it would have loaded them.
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <thread>

#include "setting/existence_checks.h"
#include "setting/profile_store.h"
#include "setting/setting_store.h"
#include "setting/window_position.h"

namespace mirelon::setting {

class SettingReadAhead {
 public:
  // Starts LoadSetting of a store made of these parts (which must outlive
  // the read); none when the system has no thread for it.
  SettingReadAhead(const std::wstring& exeName, const std::wstring& defaultFolder,
                   ProfileOpener& profiles, ExistenceChecks& existence);
  // Waits for a read not taken.
  ~SettingReadAhead();
  SettingReadAhead(const SettingReadAhead&) = delete;
  SettingReadAhead& operator=(const SettingReadAhead&) = delete;

  // What store.LoadSetting(window) would do, done from the read once it has
  // ended: window told the left, then the top, that the read set, then
  // store given the settings read; an error of the read raised after those.
  // False, with nothing done, when no read was started or it was taken.
  bool Take(SettingStore& store, WindowPosition& window);

 private:
  // The read's window: only remembers what it was told.
  class Recorded final : public WindowPosition {
   public:
    std::int32_t Left() const override { return left_.value_or(0); }
    std::int32_t Top() const override { return top_.value_or(0); }
    void SetLeft(std::int32_t left) override { left_ = left; }
    void SetTop(std::int32_t top) override { top_ = top; }
    // The same, left first as LoadSetting sets them.
    void TellTo(WindowPosition& window) const;

   private:
    std::optional<std::int32_t> left_, top_;
  };

  void Read() noexcept;  // on the thread

  SettingStore store_;
  Recorded window_;
  std::exception_ptr error_;
  std::thread thread_;
};

}  // namespace mirelon::setting
