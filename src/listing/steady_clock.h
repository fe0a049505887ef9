#pragma once
// The time a listing's progress is measured in: the system's steady clock
// in the program, a clock the test moves by hand in the tests of the rules.
#include <chrono>

namespace mirelon::listing {

class SteadyClock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  virtual ~SteadyClock() = default;
  virtual TimePoint Now() const = 0;
};

class SystemSteadyClock final : public SteadyClock {
 public:
  TimePoint Now() const override { return std::chrono::steady_clock::now(); }
};

}  // namespace mirelon::listing
