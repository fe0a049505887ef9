#include "setting/setting_read_ahead.h"

#include <utility>

namespace mirelon::setting {

void SettingReadAhead::Recorded::TellTo(WindowPosition& window) const {
  if (left_) window.SetLeft(*left_);
  if (top_) window.SetTop(*top_);
}

SettingReadAhead::SettingReadAhead(const std::wstring& exeName, const std::wstring& defaultFolder,
                                   ProfileOpener& profiles, ExistenceChecks& existence)
    : store_(exeName, defaultFolder, profiles, existence) {
  try {
    thread_ = std::thread(&SettingReadAhead::Read, this);
  } catch (...) {
    // no thread: FormCreate reads the file itself
  }
}

void SettingReadAhead::Read() noexcept {
  try {
    store_.LoadSetting(window_);
  } catch (...) {
    error_ = std::current_exception();
  }
}

SettingReadAhead::~SettingReadAhead() {
  if (thread_.joinable()) thread_.join();
}

bool SettingReadAhead::Take(SettingStore& store, WindowPosition& window) {
  if (!thread_.joinable()) return false;
  thread_.join();
  window_.TellTo(window);
  // All of what the read set, as LoadSetting sets every field; a read that
  // failed half-way has set those before the error, the rest are as a new
  // store has them.
  store.FSetting = store_.FSetting;
  if (error_) std::rethrow_exception(error_);
  return true;
}

}  // namespace mirelon::setting
