#include "listing/day_cached_clock.h"

namespace mirelon::listing {

namespace {

constexpr std::uint64_t kTicksPerSecond = 10'000'000;
constexpr std::uint64_t kTicksPerDay = 86'400 * kTicksPerSecond;
// 1601-01-01 counted in days from 1970-01-01.
constexpr std::int64_t kDaysFrom1970To1601 = -134'774;

// Days from 1970-01-01 to a date and back, by the eras of 400 years in
// which the Gregorian calendar repeats.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, LocalTime& time) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  time.year = static_cast<std::uint16_t>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
  time.month = static_cast<std::uint16_t>(m);
  time.day = static_cast<std::uint16_t>(doy - (153 * mp + 2) / 5 + 1);
}

}  // namespace

LocalTime CalendarOf(std::uint64_t ticks) {
  LocalTime time;
  CivilFromDays(static_cast<std::int64_t>(ticks / kTicksPerDay) + kDaysFrom1970To1601, time);
  const std::uint64_t second = ticks % kTicksPerDay / kTicksPerSecond;
  time.hour = static_cast<std::uint16_t>(second / 3600);
  time.minute = static_cast<std::uint16_t>(second / 60 % 60);
  time.second = static_cast<std::uint16_t>(second % 60);
  return time;
}

std::uint64_t TicksOf(const LocalTime& time) {
  const std::int64_t days = DaysFromCivil(time.year, time.month, time.day) - kDaysFrom1970To1601;
  return static_cast<std::uint64_t>(days) * kTicksPerDay +
         (time.hour * 3600ull + time.minute * 60ull + time.second) * kTicksPerSecond;
}

const DayCachedClock::Day& DayCachedClock::DayOf(std::uint64_t day) const {
  Day& slot = days_[day % days_.size()];
  if (slot.day == day) return slot;
  slot.day = day;
  slot.steady = false;
  // The offset at the first tick of the day and at the last whole second
  // of it, which a change in its last split second would show too: the
  // exact clock keeps no fractions of a second.
  const std::uint64_t first = day * kTicksPerDay;
  const std::uint64_t last = first + kTicksPerDay - 1;
  const std::optional<LocalTime> atFirst = exact_.ToLocal(first);
  const std::optional<LocalTime> atLast = exact_.ToLocal(last);
  if (!atFirst || !atLast) return slot;
  const auto offsetFirst =
      static_cast<std::int64_t>(TicksOf(*atFirst)) - static_cast<std::int64_t>(first);
  const auto offsetLast = static_cast<std::int64_t>(TicksOf(*atLast)) -
                          static_cast<std::int64_t>(last - last % kTicksPerSecond);
  if (offsetFirst != offsetLast) return slot;
  slot.steady = true;
  slot.offset = offsetFirst;
  return slot;
}

std::optional<LocalTime> DayCachedClock::ToLocal(std::uint64_t ticks) const {
  // Near the end of what 64 signed bits hold, adding an offset could
  // overflow: such times are the exact clock's.
  if (ticks > static_cast<std::uint64_t>(INT64_MAX) - kTicksPerDay) return exact_.ToLocal(ticks);
  const Day& day = DayOf(ticks / kTicksPerDay);
  const auto local = static_cast<std::int64_t>(ticks) + day.offset;
  if (!day.steady || local < 0) return exact_.ToLocal(ticks);
  return CalendarOf(static_cast<std::uint64_t>(local));
}

}  // namespace mirelon::listing
