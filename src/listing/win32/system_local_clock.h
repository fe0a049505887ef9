#pragma once
// Local times as the system's current time zone gives them: each date
// turned with the zone's rule for summer time on that date, where it has one.
#include <windows.h>

#include "listing/local_clock.h"

namespace mirelon::listing::win32 {

class SystemLocalClock final : public LocalClock {
 public:
  // Reads the zone once: a listing converts every date by the same zone,
  // and asking for it per date would cost more than the conversion.
  SystemLocalClock();
  std::optional<LocalTime> ToLocal(std::uint64_t ticks) const override;

 private:
  TIME_ZONE_INFORMATION zone_{};
  bool known_ = false;
};

}  // namespace mirelon::listing::win32
