#pragma once
// A window position that only remembers what it was told, for the settings
// tests of both builds.
#include <cstdint>

#include "setting/window_position.h"

namespace mirelon::tests {

struct Position final : setting::WindowPosition {
  std::int32_t Left() const override { return left; }
  std::int32_t Top() const override { return top; }
  void SetLeft(std::int32_t v) override { left = v; }
  void SetTop(std::int32_t v) override { top = v; }
  std::int32_t left = 0, top = 0;
};

}  // namespace mirelon::tests
