#pragma once
// The main window's position as the settings file keeps it. The main window
// implements this; LoadSetting sets it while the window is still hidden and
// SaveSetting reads it when the window closes.
#include <cstdint>

namespace mirelon::setting {

class WindowPosition {
 public:
  virtual std::int32_t Left() const = 0;
  virtual std::int32_t Top() const = 0;
  virtual void SetLeft(std::int32_t left) = 0;
  virtual void SetTop(std::int32_t top) = 0;

 protected:
  ~WindowPosition() = default;
};

}  // namespace mirelon::setting
