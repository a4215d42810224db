/*
 * Exercises the main menu as the place the game starts from and returns to: Play leads through the
 * booster selection into a level, and Home leads back with the stars just won. Most tests skip the
 * play: they write the level, stars or timestamps into the player's data and then call the menu
 * method that turns them into labels, bars, buttons and a banner request. Those values have to be
 * in place before the call. The last test starts a whole game for each screen size instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/platform/screen.h"
#include "engine/ui/animation_player.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "fmt/format.h"
#include "game/gameplay/flying_item.h"
#include "game/gameplay/item_touch.h"
#include "game/ui/panels_fixture.h"

namespace brimlo {
namespace {

using testing::PanelsFixture;

struct MainMenu : PanelsFixture {
  engine::SceneObject& Screen() const { return *Menu().mainMenu; }
  bool MenuShows() const { return Screen().ActiveInHierarchy(); }
  // Needs the component, its enabled flag and the right state together, so a stopped player whose
  // last state was the breathing does not count.
  bool Breathing() const {
    const auto* breath = Menu().btnPlay->GetComponent<engine::AnimationPlayer>();
    return breath && breath->Enabled() && breath->CurrentState() == MainMenuController::kBreathState;
  }
  bool TutObjectsShown() const {
    return std::all_of(Menu().tutObjectsToHide.begin(), Menu().tutObjectsToHide.end(),
                       [](const auto& object) { return object->ActiveSelf(); });
  }
  // Wins the running level by sending every item of the box to the tray, a kind at a time.
  void WinLevel() {
    for (int kind : play.KindsInBox())
      for (ItemTouch* item : play.BoxItemsOfKind(kind)) play.Send(*item);
    // Waits up to 600 frames, ten seconds at 60 a second, for the next-stage panel, which a first
    // win reaches without a star claim.
    ASSERT_TRUE(play.FramesUntil([&] { return Shows(Menu().nextStagePanel); }, 60 * 10));
  }
};

TEST_F(MainMenu, PlayLeadsThroughTheBoosterSelectionIntoTheLevelAndTheWinBackToTheMenu) {
  // A new player: the menu holds back what the first win unlocks, and Play breathes.
  EXPECT_TRUE(MenuShows());
  EXPECT_EQ(ui.LabelText("mainMenu/txtCurrentLevel"), "1");
  EXPECT_TRUE(Breathing());
  for (const auto& object : Menu().tutObjectsToHide) EXPECT_FALSE(object->ActiveSelf()) << object->Name();

  ASSERT_TRUE(ui.Press("mainMenu/playArea/btnPlay"));
  Frames(kCloseFrames);
  ASSERT_TRUE(Shows(Menu().selectBoosterPanel));
  EXPECT_EQ(Current(), Menu().selectBoosterPanel.Get());
  EXPECT_TRUE(MenuShows()) << "the selection shows over the menu";

  ASSERT_TRUE(ui.Press("SelectBoosterPanel/Window/btnPlay"));
  EXPECT_FALSE(MenuShows());
  EXPECT_FALSE(Menu().MainMenuShown());
  EXPECT_TRUE(G().gameplay->ActiveSelf()) << "NewGame shows the level screen";
  EXPECT_GT(G().totalItemSpawn, 0);
  ASSERT_TRUE(play.UntilTouchOpens());
  Frames(kCloseFrames);
  EXPECT_FALSE(Shows(Menu().selectBoosterPanel));
  EXPECT_EQ(Current(), nullptr);

  WinLevel();
  // Taken down before Home is pressed, to compare with the amount handed to the menu for the
  // flight.
  const int stars = G().currentStarBonus;
  ASSERT_TRUE(ui.Press("NextStagePanel/Window/btnHome"));
  EXPECT_TRUE(MenuShows());
  EXPECT_FALSE(G().gameplay->ActiveSelf());
  EXPECT_EQ(ui.LabelText("mainMenu/txtCurrentLevel"), "2");
  EXPECT_FALSE(Breathing()) << "the first win ends the breathing";
  EXPECT_TRUE(TutObjectsShown());
  // The level's stars fly into the star chest.
  EXPECT_EQ(Menu().starClaimToChest, stars);
  // 150 frames are 2.5 s, enough for the flight to end and the pending amount to drop to 0.
  Frames(150);
  EXPECT_EQ(Menu().starClaimToChest, 0);
  EXPECT_EQ(ui.LabelText("btnStarChest/txtAmount"), fmt::format("{}/1000", Data().Star()));
}

TEST_F(MainMenu, TheLevelsStarsFlyIntoTheStarChestInFiftyEqualShares) {
  Player().tutorialState = 1;
  Data().SetStar(620);
  // These stars are already part of the 620. The menu takes them off for display, so the label
  // starts at 620 - 120 = 500, and then lets them fly in.
  Menu().starClaimToChest = 120;
  Menu().OnMainMenu();
  EXPECT_EQ(Menu().txtStarChest->Text(), "500/1000");
  EXPECT_FLOAT_EQ(Menu().prgStarChest->fillAmount, 0.5f);
  Frames(150);
  EXPECT_EQ(Menu().txtStarChest->Text(), "620/1000") << "the count ends on the exact total";
  // The bar gains 50 * 2 = 100 and so ends at 600 of 1000, while the label is set to the full 620.
  EXPECT_FLOAT_EQ(Menu().prgStarChest->fillAmount, 0.6f) << "50 arrivals of 2 each (120 / 50 truncated)";
  EXPECT_EQ(Menu().starClaimToChest, 0);
  EXPECT_EQ(Data().Star(), 620) << "the flight only shows the stars";
}

TEST_F(MainMenu, ACoinBurstFliesFromAPointUnderTheHolderWhileTheLabelCountsUp) {
  engine::TextLabel& label = *Menu().txtCurrentLevel;
  int arrived = 0;
  int finished = 0;
  // The label counts from 40 to 60. The first callback runs once when the whole effect is over,
  // the second once for each coin that arrives.
  Menu().OnEffectEarnCoin(
      engine::RefTo(&label), 40, 60, {300, 900}, {200, 80, 0}, [&] { ++finished; }, [&] { ++arrived; });
  EXPECT_EQ(label.Text(), "40");
  Frames(1);
  const auto coins = Menu().flyingItemSpawnHolder->Children();
  ASSERT_FALSE(coins.empty()) << "coins fly under the holder";
  EXPECT_EQ(coins.front()->GetComponent<FlyingItem>()->icon->GetComponent<engine::Image>()->sprite, "coin");
  // With the frame above this makes 61 frames, about 1.02 s, which is just short of the 1.1 s
  // wait.
  Frames(60);
  EXPECT_EQ(label.Text(), "40") << "the count waits 1.1 s";
  Frames(120);
  EXPECT_EQ(label.Text(), "60");
  // The number of coins is not fixed, so the test accepts a range.
  EXPECT_GE(arrived, 15);
  EXPECT_LE(arrived, 29);
  EXPECT_EQ(finished, 1) << "the closing action runs 2 s after the last coin took off";
}

TEST_F(MainMenu, TheBarShowsTheWayToTheNextItemPack) {
  // The built-in table unlocks packs at the level indexes 1, 4, 9, 19 and 29; every tenth from 30.
  const std::pair<int, float> cases[] = {{0, 0.0f},        {1, 0.5f},          {2, 0.25f}, {4, 0.75f},
                                         {5, 1.0f / 6.0f}, {10, 1.0f / 11.0f}, {35, 0.5f}, {40, 0.0f}};
  for (const auto& [level, fill] : cases) {
    Data().SetLevel(level);
    Menu().InitDatas();
    EXPECT_FLOAT_EQ(Menu().prgLevel->fillAmount, fill) << "level index " << level;
    EXPECT_EQ(Menu().txtCurrentLevel->Text(), std::to_string(level + 1));
  }
}

TEST_F(MainMenu, ButtonsFollowTheLevelAndTheFreeCoins) {
  Player().tutorialState = 1;
  // The shop button appears from index 9 on, so 8 and 9 test both sides of that border.
  const std::pair<int, bool> shop[] = {{0, false}, {8, false}, {9, true}};
  for (const auto& [level, shown] : shop) {
    Data().SetLevel(level);
    Menu().CheckButtons();
    EXPECT_EQ(Menu().btnShop->ActiveSelf(), shown) << "level index " << level;
    EXPECT_EQ(Menu().adsQivo->ActiveSelf(), level > 0);
  }
  // Free coins of a new player are ready at once; once claimed, the badge waits for their moment.
  Player().coinFreeTimestamp = 0;
  Menu().CheckButtons();
  EXPECT_TRUE(Menu().notiShop->ActiveSelf());
  Player().coinFreeTimestamp = f.clock->Now().SecondsSince2000() + 3 * 3600;
  Menu().CheckButtons();
  EXPECT_FALSE(Menu().notiShop->ActiveSelf());
  // The clock lands exactly on the stored moment, so this also fixes that the coins are ready at
  // that second and not one later.
  f.clock->Advance(3 * 3600);
  Menu().CheckButtons();
  EXPECT_TRUE(Menu().notiShop->ActiveSelf());
}

TEST_F(MainMenu, TheBannerIsAskedForFromItsLevelOnWhenItIsNotUp) {
  Data().SetLevel(1);
  Menu().OnMainMenu();
  // Checked between the two calls, so that the single load counted below must come from index 2.
  EXPECT_EQ(ads->bannerLoads, 0);
  Data().SetLevel(2);
  Menu().OnMainMenu();
  EXPECT_EQ(ads->bannerLoads, 1);
}

// The canvases are fitted when the menu starts, on the screen of that moment.
TEST(MainMenuStart, CanvasesMatchTheWidthUpTo9By16AndTheHeightOnWiderScreens) {
  // 1080 x 1920 is exactly 9:16 and 1080 x 2340 is narrower, so both match the width (0). 1080 /
  // 1800 = 0.6 is wider than 0.5625 and matches the height (1).
  const std::pair<glm::ivec2, float> cases[] = {
      {{1080, 1920}, 0.0f}, {{1080, 2340}, 0.0f}, {{1080, 1800}, 1.0f}};
  for (const auto& [screen, match] : cases) {
    // Each case needs a game of its own, with the size set before StartUp, because the fitting
    // happens during the start.
    testing::GameFixture f;
    f.runtime->Module<engine::Screen>().SetSize(screen.x, screen.y);
    testing::GameplayDriver(f).StartUp();
    const MainMenuController& menu = MainMenuController::Instance(*f.runtime);
    EXPECT_EQ(menu.canvasScaler->matchWidthOrHeight, match) << screen.x << " x " << screen.y;
    EXPECT_EQ(menu.canvasScaler2->matchWidthOrHeight, match);
  }
}

}  // namespace
}  // namespace brimlo
