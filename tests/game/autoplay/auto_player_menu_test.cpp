#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/json_record.h"
#include "game/autoplay/auto_player.h"
#include "game/core/constants.h"
#include "game/core/data_controller.h"
#include "game/game_setup.h"
#include "game/tools/tools.h"
#include "game/ui/main_menu_controller.h"
#include "support/game_fixture.h"

namespace brimlo {
namespace {

using Torvik::Tools::Tools;

constexpr double kThreeHours = 3 * 3600;

// A player at level index 9, where the shop first shows, with a new player's free coins ready: the
// built-in player claims them from the menu, then plays a level while the clock passes three hours,
// and on its way back to the menu for the level chest claims them again.
TEST(AutoPlayerMenu, ClaimsTheFreeCoinsAgainOnItsNextVisitOnceThreeHoursHavePassed) {
  testing::GameFixture f;
  PlayerData record;
  record.level = 9;
  record.tutorialState = 1;
  record.objectUnlocked = 46;  // the packs of eight that levels 1 and 4 open
  f.Prefs().SetString(Constants::PP_PLAYER_DATA, engine::json::WriteRecord(record));
  InstallGame(*f.runtime);
  auto& player = f.runtime->CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
  player.levelsToPlay = 1;

  bool clockMoved = false;
  for (int frame = 0; frame < 60 * 60 * 10 && !f.runtime->QuitRequested(); ++frame) {
    f.Frames(1);
    if (!clockMoved && player.Report(0)["freeCoins"].size() == 1 &&
        !MainMenuController::Instance(*f.runtime).MainMenuShown()) {
      f.clock->Advance(kThreeHours);
      clockMoved = true;
    }
  }
  ASSERT_TRUE(f.runtime->QuitRequested()) << "the player played its level and quit";

  const nlohmann::ordered_json report = player.Report(0);
  const auto& claims = report["freeCoins"];
  ASSERT_EQ(claims.size(), 2u) << claims;
  EXPECT_EQ(claims[0]["level"], 9);
  EXPECT_EQ(claims[1]["level"], 10);
  for (const auto& claim : claims) EXPECT_TRUE(claim["gold"] == 40 || claim["gold"] == 50) << claim;
  // The level chest of level 10; the star chest too when the multiplied claim filled it.
  const auto& chests = report["chests"];
  ASSERT_GE(chests.size(), 1u) << chests;
  EXPECT_EQ(chests[0]["chest"], "level");
  EXPECT_EQ(chests[0]["level"], 10);

  int gold = claims[0]["gold"].get<int>() + claims[1]["gold"].get<int>();
  for (const auto& chest : chests) gold += chest["gold"].get<int>();
  for (const auto& ad : report["ads"]) gold += ad["reward"].value("gold", 0);
  EXPECT_EQ(DataController::Instance(*f.runtime).GetPlayerData().gold, gold);
  const PlayerData& now = DataController::Instance(*f.runtime).GetPlayerData();
  EXPECT_DOUBLE_EQ(now.coinFreeTimestamp, Tools::ConvertToUnixTime(f.clock->Now().AddSeconds(kThreeHours)))
      << "the second claim starts the next wait";
}

}  // namespace
}  // namespace brimlo
