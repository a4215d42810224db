/*
 * Checks calendar arithmetic counted in seconds from 2000, the shift between UTC and local time,
 * and the bounds and repeatability of random numbers.
 */
#include <gtest/gtest.h>

#include "engine/platform/random.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

TEST(DateTime, CountsSecondsFrom2000AndReadsTheCalendarBack) {
  EXPECT_DOUBLE_EQ(DateTime::FromCivil(2000, 1, 2).SecondsSince2000(), 86400);
  DateTime t = DateTime::FromCivil(2024, 12, 31, 23, 59, 58);
  EXPECT_EQ(t.Year(), 2024);
  EXPECT_EQ(t.Month(), 12);
  EXPECT_EQ(t.Day(), 31);
  // 2024 is a leap year, so its last day is number 366.
  EXPECT_EQ(t.DayOfYear(), 366);
  EXPECT_EQ(t.Hour(), 23);
  EXPECT_EQ(t.Minute(), 59);
  EXPECT_EQ(t.Second(), 58);
  // Two seconds later it is midnight on 1 January. AddSeconds leaves t itself unchanged, as the
  // next check shows.
  EXPECT_EQ(t.AddSeconds(2).DayOfYear(), 1);
  EXPECT_EQ(t.ToIso8601(), "2024-12-31T23:59:58Z");
  // Noon here is 43200 s before the epoch; cutting to the day must round down, since rounding
  // toward zero would give 1 January 2000.
  EXPECT_EQ(DateTime::FromCivil(1999, 12, 31, 12).Date(), DateTime::FromCivil(1999, 12, 31));
}

TEST(Clock, LocalTimeAddsTheOffset) {
  ManualClock clock(DateTime::FromCivil(2026, 12, 31, 23, 0), 2 * 3600);
  EXPECT_EQ(clock.UtcNow().DayOfYear(), 365);
  EXPECT_EQ(clock.Now().DayOfYear(), 1);
  EXPECT_EQ(clock.Now().Hour(), 1);
  // 14:00 local minus the two-hour offset is 12:00 UTC.
  clock.SetLocal(DateTime::FromCivil(2026, 6, 1, 14, 0, 0, DateTime::Kind::Local));
  EXPECT_EQ(clock.UtcNow().Hour(), 12);
}

TEST(Random, RangesKeepTheirEnds) {
  Random random(7);
  bool sawMin = false, sawMaxMinusOne = false;
  for (int i = 0; i < 2000; ++i) {
    // The integer range excludes its upper end, giving 2 to 5; the float range below may return
    // either end.
    int v = random.Range(2, 6);
    ASSERT_GE(v, 2);
    ASSERT_LT(v, 6);
    sawMin |= v == 2;
    sawMaxMinusOne |= v == 5;
    float f = random.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawMin && sawMaxMinusOne);
  // An empty range returns its lower end.
  EXPECT_EQ(random.Range(3, 3), 3);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    // Single draws of different seeds may coincide, so one difference in 100 is enough.
    differs |= x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace engine
