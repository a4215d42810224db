/*
 * Checks that time values are split into clock parts and written as text, with tables of inputs
 * that include zero and negative values. Division truncates toward zero, so a negative time
 * carries its minus sign into each part that isn't zero.
 */
#include "game/tools/utils.h"

#include <gtest/gtest.h>

#include <climits>

namespace Torvik::Tools {
namespace {

TEST(Utils, FormatTimeShowsMinutesOrHoursAndMinutes) {
  const std::pair<int, const char*> cases[] = {
      {60, "1:00:00"}, {5, "05:00"},      {125, "2:05:00"}, {45, "45:00"},
      {0, "00:00"},    {600, "10:00:00"}, {-5, "-05:00"},   {-125, "-2:-05:00"},
  };
  for (const auto& [minutes, text] : cases) EXPECT_EQ(Utils::FormatTime(minutes), text) << minutes;
}

TEST(Utils, FormatTimeSecondShowsMinutesAndSecondsOrHoursToo) {
  // INT_MIN leaves no room for negating first: -2147483648 s is -596523 h with -848 s over, which
  // is -14 min and -8 s.
  const std::pair<int, const char*> cases[] = {
      {59, "00:59"},   {3600, "1:00:00"},     {3723, "1:02:03"},
      {123, "02:03"},  {0, "00:00"},          {36000, "10:00:00"},
      {-59, "00:-59"}, {-3723, "-1:-02:-03"}, {INT_MIN, "-596523:-14:-08"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Utils::FormatTimeSecond(seconds), text) << seconds;
}

TEST(Utils, ClockPartsTruncateTowardZero) {
  const struct {
    float seconds;
    int hours, minutes, secs;
  } cases[] = {
      {3723.9f, 1, 2, 3},
      {59.9f, 0, 0, 59},
      {-3723.0f, -1, -2, -3},
      {90000.0f, 25, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(Utils::GetHours(c.seconds), c.hours);
    EXPECT_EQ(Utils::GetMinutes(c.seconds), c.minutes);
    EXPECT_EQ(Utils::GetSeconds(c.seconds), c.secs);
  }
}

}  // namespace
}  // namespace Torvik::Tools
