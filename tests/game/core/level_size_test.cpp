#include "game/core/level_size.h"

#include <gtest/gtest.h>

#include "engine/platform/json_record.h"
#include "game/core/constants.h"

namespace brimlo {
namespace {

TEST(ReadLevelSize, FixedLevelsThenMilestonesWithTheLossBonus) {
  LevelData tables;
  ASSERT_TRUE(engine::json::ReadRecord(Constants::STR_LEVEL_DATA, tables));
  struct Case {
    int32_t level, objectMilestone, timeMilestone, loseCount;
    int32_t sets;
    int64_t seconds;
  } cases[] = {
      {0, 0, 0, 0, 3, 0},     // the first level has no countdown
      {1, 5, 5, 5, 10, 300},  // fixed levels ignore positions and losses
      {2, 0, 0, 0, 14, 420},        {29, 0, 0, 0, 60, 420},
      {30, 8, 2, 0, 60, 420},       {30, 8, 2, 2, 60, 420},
      {31, 9, 1, 3, 65, 300 + 30},  {31, 9, 1, 4, 65, 300 + 60},
      {31, 9, 1, 5, 65, 300 + 90},  {31, 9, 1, 10, 65, 300 + 90},
      {40, 99, 15, 0, 90, 31 * 60},  // positions past the end of shrunk lists read the last step
      {40, -2, -1, 0, 20, 3 * 60},   // damaged stored positions read the first
      {-3, 0, 0, 0, 3, 0},           // so does a damaged level
  };
  for (const Case& c : cases) {
    PlayerData player;
    player.level = c.level;
    player.objectMilestone = c.objectMilestone;
    player.timeMilestone = c.timeMilestone;
    player.loseCount = c.loseCount;
    const LevelSize size = ReadLevelSize(tables, player);
    EXPECT_EQ(size.sets, c.sets) << "level " << c.level << ", loseCount " << c.loseCount;
    EXPECT_EQ(size.timeSeconds, c.seconds) << "level " << c.level << ", loseCount " << c.loseCount;
  }
}

TEST(FitKindWindow, KeepsAFittingWindowAndWidensOrMovesOneThatIsNot) {
  struct Case {
    KindWindow window;
    int32_t sets;
    KindWindow fitted;
  };
  const Case cases[] = {
      {{0, 30}, 14, {0, 30}},    // fits: unchanged
      {{13, 30}, 14, {13, 30}},  // fits at its end of the catalogue
      {{0, 10}, 14, {0, 14}},    // too few unlocked: grown at its end
      {{13, 4}, 14, {13, 14}},   // the window after a new pack, too short
      {{13, -4}, 14, {13, 14}},  // a negative length
      {{40, 5}, 14, {29, 14}},   // at the catalogue's end: grown back toward its start
      {{-5, 60}, 14, {0, 43}},   // outside on both sides: cut to the catalogue
      {{50, 10}, 14, {29, 14}},  // beyond the catalogue
      {{0, 0}, 43, {0, 43}},     // the whole catalogue
  };
  for (const Case& c : cases) {
    const auto fitted = FitKindWindow(c.window, c.sets, 43);
    ASSERT_TRUE(fitted) << c.window.start << "+" << c.window.length;
    EXPECT_EQ(fitted->start, c.fitted.start) << c.window.start << "+" << c.window.length;
    EXPECT_EQ(fitted->length, c.fitted.length) << c.window.start << "+" << c.window.length;
  }
  EXPECT_FALSE(FitKindWindow({0, 43}, 44, 43)) << "more sets than kinds";
}

}  // namespace
}  // namespace brimlo
