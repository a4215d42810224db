#include <gtest/gtest.h>

#include "engine/platform/json_record.h"
#include "engine/platform/log.h"
#include "game/autoplay/auto_player.h"
#include "game/core/constants.h"
#include "game/core/data_controller.h"
#include "game/game_setup.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/ui/main_menu_controller.h"
#include "game/ui/panel_controller.h"
#include "game/ui/setting_panel.h"
#include "support/game_fixture.h"

namespace brimlo {
namespace {

PlayerData Stored(testing::GameFixture& f) {
  PlayerData record;
  EXPECT_TRUE(engine::json::ReadRecord(f.Prefs().GetString(Constants::PP_PLAYER_DATA, ""), record));
  return record;
}

bool Shows(const engine::Ref<PanelController>& panel) {
  return panel && panel->Object().ActiveInHierarchy();
}

// Plays with the built-in player until the condition holds or the run ends.
template <class Condition>
bool PlayUntil(testing::GameFixture& f, Condition condition) {
  for (int frame = 0; frame < 60 * 60 * 10 && !f.runtime->QuitRequested(); ++frame) {
    f.Frames(1);
    if (condition()) return true;
  }
  return false;
}

// The tenth level won, the game dies at its star claim: the stars and the new pack are stored with
// the level-up, and the next level is drawn from the kinds the pack unlocked and can be won.
TEST(SavePoints, AGameEndedAtTheStarClaimKeepsTheWonLevelsStarsAndPack) {
  testing::GameFixture f;
  PlayerData record;
  record.level = 9;
  record.tutorialState = 1;
  record.objectUnlocked = 46;  // the packs of levels 2 and 5
  f.Prefs().SetString(Constants::PP_PLAYER_DATA, engine::json::WriteRecord(record));
  InstallGame(*f.runtime);
  f.runtime->CreateObject("AutoPlayer").AddComponent<AutoPlayer>().levelsToPlay = 2;
  ASSERT_TRUE(PlayUntil(f, [&f] { return Shows(MainMenuController::Instance(*f.runtime).claimStarPanel); }));
  const int earned = GameplayController::Instance(*f.runtime).currentStarBonus;
  ASSERT_GT(earned, 0);
  f.Frames(1);

  f.Restart();  // no quit: whatever was not stored is gone
  const PlayerData kept = Stored(f);
  EXPECT_EQ(kept.level, 10);
  EXPECT_EQ(kept.star, earned) << "the stars at x1";
  EXPECT_EQ(kept.objectUnlocked, 54) << "the tenth level's pack of eight";

  engine::log::Capture log;
  InstallGame(*f.runtime);
  auto& player = f.runtime->CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
  player.levelsToPlay = 1;
  PlayUntil(f, [&f] { return false; });
  ASSERT_TRUE(f.runtime->QuitRequested());
  ASSERT_EQ(player.Records().size(), 1u);
  EXPECT_EQ(player.Records()[0].index, 10);
  EXPECT_EQ(player.Records()[0].result, "won");
  EXPECT_FALSE(log.Contains("cannot be drawn"));
  EXPECT_EQ(Stored(f).level, 11);
}

// A setting changes the record where no setter does: it is stored at the end of its frame.
TEST(SavePoints, ASettingIsStoredAtTheEndOfItsFrame) {
  testing::GameFixture f;
  InstallGame(*f.runtime);
  f.Frames(static_cast<int>(DataController::kSplashSeconds * 60) + 10);
  ASSERT_TRUE(DataController::Instance(*f.runtime).DataLoaded());
  EXPECT_FALSE(f.Prefs().HasKey(Constants::PP_PLAYER_DATA)) << "nothing to store yet";
  auto* settings = f.runtime->FindObjectOfType<SettingPanel>(true);
  ASSERT_NE(settings, nullptr);
  settings->OnChangeSound();
  EXPECT_FALSE(f.Prefs().HasKey(Constants::PP_PLAYER_DATA)) << "not yet: one write at the end of the frame";
  f.Frames(1);
  EXPECT_FALSE(Stored(f).music);
}

}  // namespace
}  // namespace brimlo
