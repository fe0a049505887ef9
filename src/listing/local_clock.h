#pragma once
// Turning the file system's times into the local time of their date. The
// program asks the system, with the zone read once per listing; tests bring
// a clock of their own.
#include <cstdint>
#include <optional>

namespace mirelon::listing {

// A moment as a calendar and a wall clock show it.
struct LocalTime {
  std::uint16_t year = 0;
  std::uint16_t month = 0;  // 1 to 12
  std::uint16_t day = 0;
  std::uint16_t hour = 0;  // 0 to 23
  std::uint16_t minute = 0;
  std::uint16_t second = 0;
};

class LocalClock {
 public:
  virtual ~LocalClock() = default;
  // ticks are FILETIME ticks (UTC); none when they cannot be converted.
  virtual std::optional<LocalTime> ToLocal(std::uint64_t ticks) const = 0;
};

}  // namespace mirelon::listing
