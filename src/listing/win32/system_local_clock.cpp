/*
 * Turns UTC tick counts into local calendar times with the zone read once at construction.
 */
#include "listing/win32/system_local_clock.h"

namespace mirelon::listing::win32 {

SystemLocalClock::SystemLocalClock()
    : known_(::GetTimeZoneInformation(&zone_) != TIME_ZONE_ID_INVALID) {}

std::optional<LocalTime> SystemLocalClock::ToLocal(std::uint64_t ticks) const {
  FILETIME utc;
  utc.dwLowDateTime = static_cast<DWORD>(ticks);
  // FILETIME holds the count in two halves: 0x100000002 gives high 1, low 2.
  utc.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
  SYSTEMTIME universal, local;
  if (!::FileTimeToSystemTime(&utc, &universal)) return std::nullopt;
  // Null means the currently active zone, so a failed read still converts.
  if (!::SystemTimeToTzSpecificLocalTime(known_ ? &zone_ : nullptr, &universal, &local))
    return std::nullopt;
  return LocalTime{local.wYear, local.wMonth,  local.wDay,
                   local.wHour, local.wMinute, local.wSecond};
}

}  // namespace mirelon::listing::win32
