#include "game/ui/countdown_text.h"

#include <gtest/gtest.h>

namespace brimlo {
namespace {

TEST(CountdownText, ShowsTheWholeSecondsLeftAfterTheRunningOne) {
  const std::pair<double, const char*> cases[] = {
      {10800, "02:59:59"},   {10800 + 1e-7, "02:59:59"},  // two clock readings' rounding
      {10799.4, "02:59:59"}, {1.2, "00:00:01"},           {1, "00:00:00"}, {0.5, "00:00:00"}, {0, "00:00:00"},
      {-3, "00:00:00"},      {26 * 3600 + 1, "26:00:00"},  // a clock set back: hours in full
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(CountdownText(seconds), text) << seconds;
}

}  // namespace
}  // namespace brimlo
