#pragma once
// Local times at the cost of arithmetic: the exact clock (the system's, whose
// conversion weighs the zone's rules on every call) is asked only twice per
// UTC day met, for the offset at the day's first and last moment; where the
// two agree, the whole day has that offset, since no zone changes its clock
// twice in a day, and each time of the day is turned by adding it. A day
// whose offset changes, or that the exact clock cannot convert, is left to
// the exact clock, time by time.
#include <array>
#include <cstdint>
#include <optional>

#include "listing/local_clock.h"

namespace mirelon::listing {

// The calendar of FILETIME ticks (100 ns since 1601-01-01, proleptic
// Gregorian), whole seconds; and back.
LocalTime CalendarOf(std::uint64_t ticks);
std::uint64_t TicksOf(const LocalTime& time);

// For one listing on one thread: it remembers the days it has met.
class DayCachedClock final : public LocalClock {
 public:
  explicit DayCachedClock(const LocalClock& exact) : exact_(exact) {}
  std::optional<LocalTime> ToLocal(std::uint64_t ticks) const override;

 private:
  struct Day {
    std::uint64_t day = ~std::uint64_t{0};  // none yet
    bool steady = false;                    // one offset the whole day
    std::int64_t offset = 0;                // local minus UTC, in ticks
  };
  const Day& DayOf(std::uint64_t day) const;

  const LocalClock& exact_;
  mutable std::array<Day, 64> days_{};
};

}  // namespace mirelon::listing
