// Local times by the day's offset: the calendar arithmetic, and the cache
// held to the exact clock around changes of summer time.
#include "listing/day_cached_clock.h"

#include <gtest/gtest.h>

namespace mirelon {
namespace {

constexpr std::uint64_t kSecond = 10'000'000;
constexpr std::uint64_t kHour = 3600 * kSecond;
constexpr std::uint64_t kDay = 24 * kHour;
constexpr std::uint64_t kUnix = 116444736000000000ull;  // 1970-01-01 in FILETIME ticks

std::wstring Text(const listing::LocalTime& t) {
  wchar_t text[32];
  std::swprintf(text, 32, L"%04u/%02u/%02u %02u:%02u:%02u", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

TEST(CalendarOf, KnownDatesAndBack) {
  struct Case {
    std::uint64_t ticks;
    const wchar_t* expected;
  } cases[] = {
      {0, L"1601/01/01 00:00:00"},
      {kDay - 1, L"1601/01/01 23:59:59"},
      {kUnix, L"1970/01/01 00:00:00"},
      {kUnix + 1709251200ull * kSecond, L"2024/03/01 00:00:00"},
      {kUnix + 1709251199ull * kSecond, L"2024/02/29 23:59:59"},
      {kUnix + 1721044805ull * kSecond + 1234, L"2024/07/15 12:00:05"},
      {kUnix + 4102444800ull * kSecond, L"2100/01/01 00:00:00"},
      {kUnix + 951782400ull * kSecond, L"2000/02/29 00:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(listing::CalendarOf(c.ticks)), c.expected);
    EXPECT_EQ(listing::TicksOf(listing::CalendarOf(c.ticks)), c.ticks - c.ticks % kSecond);
  }
  // Every date from 1601 to past 9999 comes back to its own day.
  for (std::uint64_t ticks = 0; ticks < 3'000'000 * kDay; ticks += 37 * kDay + 12345 * kSecond) {
    const listing::LocalTime t = listing::CalendarOf(ticks);
    ASSERT_EQ(listing::TicksOf(t), ticks - ticks % kSecond) << Text(t);
    ASSERT_TRUE(t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31) << Text(t);
  }
}

// A zone one hour ahead, two hours ahead between two instants (one in the
// middle of a day, one in its last split second), with no time before a
// first day; counting what it is asked.
class ExactZone final : public listing::LocalClock {
 public:
  std::optional<listing::LocalTime> ToLocal(std::uint64_t ticks) const override {
    ++asked;
    if (ticks < kNothingBefore) return std::nullopt;
    const std::uint64_t offset = ticks >= kSummer && ticks < kWinter ? 2 * kHour : kHour;
    return listing::CalendarOf(ticks + offset);
  }
  static constexpr std::uint64_t kNothingBefore = 150'000 * kDay + 5 * kHour;
  static constexpr std::uint64_t kSummer = 150'010 * kDay + 13 * kHour + 17 * kSecond;
  static constexpr std::uint64_t kWinter = 150'020 * kDay + kDay - kSecond / 2;
  mutable int asked = 0;
};

TEST(DayCachedClock, GivesWhatTheExactClockGivesAroundEveryChange) {
  const ExactZone exact;
  const listing::DayCachedClock cached(exact);
  std::vector<std::uint64_t> times;
  for (std::uint64_t t = 149'998 * kDay; t < 150'023 * kDay; t += kSecond * 60 * 13 + 7)
    times.push_back(t);
  for (std::uint64_t edge : {ExactZone::kNothingBefore, ExactZone::kSummer, ExactZone::kWinter,
                             150'005 * kDay, 150'011 * kDay})
    for (std::uint64_t near : {edge - kSecond, edge - 1, edge, edge + 1, edge + kSecond})
      times.push_back(near);
  for (std::uint64_t t : times) {
    const auto want = exact.ToLocal(t);
    const auto got = cached.ToLocal(t);
    ASSERT_EQ(got.has_value(), want.has_value()) << t;
    if (want) {
      ASSERT_EQ(Text(*got), Text(*want)) << t;
    }
  }
}

TEST(DayCachedClock, AsksTheExactClockTwiceADayMet) {
  const ExactZone exact;
  const listing::DayCachedClock cached(exact);
  for (int i = 0; i < 1000; ++i)
    cached.ToLocal(150'015 * kDay + kSecond * 60 * static_cast<std::uint64_t>(i));
  EXPECT_EQ(exact.asked, 2);
  // A day whose offset changes is the exact clock's, time by time.
  exact.asked = 0;
  for (int i = 0; i < 10; ++i) cached.ToLocal(150'010 * kDay + i * kSecond);
  EXPECT_EQ(exact.asked, 2 + 10);
}

}  // namespace
}  // namespace mirelon
