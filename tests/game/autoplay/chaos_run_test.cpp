/*
 * Runs the built-in player in its careless mode from a fixed seed and judges the report it leaves.
 * A run stores a seasoned record first, installs the game on top of it, adds the player component,
 * and then steps frames until the player asks to quit. One test demands that the wanted acts occur
 * and that no invariant breaks along the way. The other plays one seed twice and compares the
 * reports.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/json_record.h"
#include "game/autoplay/auto_player.h"
#include "game/core/constants.h"
#include "game/core/player_data.h"
#include "game/game_setup.h"
#include "support/game_fixture.h"

namespace brimlo {
namespace {

// A player past the tutorial with gold and every booster, so that continues and boosters are
// within its careless reach.
void StoreSeasonedPlayer(testing::GameFixture& f) {
  PlayerData record;
  record.level = 6;
  record.tutorialState = 1;
  record.objectUnlocked = 46;
  record.gold = 1000;
  // Ids 0 to 3 are the four boosters, five of each.
  for (int id = 0; id < 4; ++id) record.AddBooster(id, 5);
  f.Prefs().SetString(Constants::PP_PLAYER_DATA, engine::json::WriteRecord(record));
}

nlohmann::ordered_json CarelessRun(uint64_t seed, int levels) {
  testing::GameFixture f;
  StoreSeasonedPlayer(f);
  InstallGame(*f.runtime);
  auto& player = f.runtime->CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
  player.levelsToPlay = levels;
  player.PlayCarelessly(seed);
  // The cap is 108,000 frames, half an hour at 60 a second, so a run that never quits fails the
  // expectation below instead of hanging.
  for (int frame = 0; frame < 60 * 60 * 30 && !f.runtime->QuitRequested(); ++frame) f.Frames(1);
  EXPECT_TRUE(f.runtime->QuitRequested()) << "the careless run ends by itself";
  return player.Report(0);
}

TEST(ChaosRun, PlaysItsLevelsWithEveryKindOfCarelessActAndReportsThem) {
  // Two levels of this seed hold every kind of act, a continue among them.
  const auto report = CarelessRun(9, 2);
  ASSERT_TRUE(report.contains("chaos")) << report;
  const auto& chaos = report["chaos"];
  EXPECT_EQ(chaos["seed"], 9);
  ASSERT_TRUE(chaos["broken"].is_array());
  for (const auto& broken : chaos["broken"]) {
    for (const char* key : {"frame", "level", "invariant", "detail"})
      EXPECT_TRUE(broken.contains(key)) << broken;
  }
  // An act missing from the report reads as 0 and fails by name.
  for (const char* act : {"tapAnyItem", "tapEmptySpace", "pause", "resume", "booster", "hurry", "menuPress"})
    EXPECT_GT(chaos["acts"].value(act, 0), 0) << act << " in " << chaos["acts"];
  EXPECT_GT(chaos["acts"].value("continue", 0) + chaos["acts"].value("giveUp", 0), 0) << chaos["acts"];
  EXPECT_TRUE(chaos["broken"].empty()) << chaos["broken"];
  EXPECT_EQ(report["totals"]["played"], 2);
}

TEST(ChaosRun, ARunWithTheSameSeedRepeats) {
  // Each run builds its own fixture, so nothing but the seed links them.
  const auto first = CarelessRun(3, 1), second = CarelessRun(3, 1);
  EXPECT_EQ(first["chaos"], second["chaos"]);
  EXPECT_EQ(first["totals"]["frames"], second["totals"]["frames"]);
}

}  // namespace
}  // namespace brimlo
