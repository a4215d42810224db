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

}  // namespace
}  // namespace brimlo
