/*
 * Follows the game from a won level through the panels that come after it: the star claim, the new
 * pack when one is due, the next-stage panel, and from there the booster selection or the menu.
 * The tests reach these panels by playing a level out, by calling the level-up, or by opening one
 * directly, and go on through button presses. Between steps they let the closing wait run out, so
 * that a panel still closing is not mistaken for one that stays.
 */
#include <gtest/gtest.h>

#include "game/gameplay/item_controller.h"
#include "game/ui/new_pack_panel.h"
#include "game/ui/panels_fixture.h"

namespace brimlo {
namespace {

using testing::PanelsFixture;

struct LevelEndPanels : PanelsFixture {
  NewPackPanel& Pack() const { return *dynamic_cast<NewPackPanel*>(Menu().newPackPanel.Get()); }
  bool LevelScreenShows() const { return G().gameplay->ActiveSelf(); }
  float NextX() const { return ui.Find("NextStagePanel/Window/btnNext")->GetTransform().LocalPosition().x; }
};

TEST_F(LevelEndPanels, WinningTheFifthLevelShowsTheClaimThenTheNewPackThenTheNextStageWhoseNextGoesHome) {
  // Levels are counted from 0, so Begin(4) starts the fifth one and the win leaves the player at
  // index 5.
  Begin(4);
  // The kinds are read anew on each round because sending items empties the box. The cap of 20
  // rounds ends the loop even if a kind never leaves.
  for (int sets = 0; sets < 20 && !play.KindsInBox().empty(); ++sets)
    for (ItemTouch* item : play.BoxItemsOfKind(play.KindsInBox().front())) play.Send(*item);
  ASSERT_TRUE(play.FramesUntil([&] { return Shows(Menu().claimStarPanel); }, 60 * 10));
  EXPECT_EQ(Player().level, 5);
  EXPECT_EQ(Current(), Menu().claimStarPanel.Get());

  ASSERT_TRUE(ui.Press("ClaimStarPanel/Window/btnClaim"));
  EXPECT_TRUE(Shows(Menu().newPackPanel));
  EXPECT_FALSE(Menu().mainCanvas->ActiveSelf()) << "the pack has the screen to itself";
  EXPECT_EQ(Current(), Menu().newPackPanel.Get());
  EXPECT_EQ(Pack().items.size(), 8u);
  // The pack holds 8 kinds on top of the 30 a new player starts with.
  EXPECT_EQ(Player().objectUnlocked, 38);
  EXPECT_FALSE(Shows(Menu().nextStagePanel)) << "it waits behind the pack";

  Frames(kCloseFrames);
  ASSERT_TRUE(ui.Press("NewPackPanel/aboveBanner/btnContinue"));
  EXPECT_TRUE(Shows(Menu().nextStagePanel));
  EXPECT_EQ(ui.LabelText("NextStagePanel/Window/txtLevel"), "Level 5");
  EXPECT_FALSE(ui.Find("NextStagePanel/Window/btnHome")->ActiveSelf()) << "a level chest is ready";
  EXPECT_FLOAT_EQ(NextX(), 0);

  Frames(kCloseFrames);
  ASSERT_TRUE(ui.Press("NextStagePanel/Window/btnNext"));
  EXPECT_FALSE(LevelScreenShows()) << "the level is torn down for the menu";
  EXPECT_TRUE(ItemController::Instance(*f.runtime).hideScreen->ActiveSelf());
  EXPECT_EQ(Current(), nullptr);
  Frames(kCloseFrames);
  EXPECT_TRUE(Showing().empty()) << ::testing::PrintToString(Showing());
}

TEST_F(LevelEndPanels, NextGoesOnToTheNextLevelUnlessAChestIsReady) {
  struct Case {
    int level, star;
    bool stay;
  } cases[] = {{7, 300, true}, {7, 1000, false}, {10, 0, false}};
  // At level 7 with 300 stars no chest is ready. With 1000 stars the star chest is full, and level
  // 10 readies a level chest even with no stars.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << ", stars " << c.star);
    // The level is begun but not played: the win is imitated by setting the level and the stars by
    // hand and opening the panel directly.
    Begin(c.level - 1);
    Player().level = c.level;
    Player().star = c.star;
    G().currentStarBonus = 9;
    Menu().nextStagePanel->OnOpen();
    EXPECT_EQ(ui.Find("NextStagePanel/Window/btnHome")->ActiveSelf(), c.stay);
    // With both buttons showing, btnNext stands to the side at 220; alone, it moves to the middle.
    EXPECT_FLOAT_EQ(NextX(), c.stay ? 220.0f : 0.0f);
    EXPECT_EQ(Menu().starClaimToChest, 9);
    Frames(kCloseFrames);
    ASSERT_TRUE(ui.Press("NextStagePanel/Window/btnNext"));
    if (c.stay) {
      EXPECT_TRUE(Shows(Menu().selectBoosterPanel));
      EXPECT_EQ(ui.LabelText("SelectBoosterPanel/Window/txtLevel"), "Level " + std::to_string(c.level + 1));
      EXPECT_FALSE(Menu().MainMenuShown());
      // Closed so that the next case starts with nothing holding the queue.
      Menu().selectBoosterPanel->OnClose();
    } else {
      EXPECT_FALSE(Shows(Menu().selectBoosterPanel));
      EXPECT_FALSE(LevelScreenShows()) << "the level is torn down for the menu";
    }
    Frames(kCloseFrames);
    EXPECT_EQ(Current(), nullptr);
  }
}

TEST_F(LevelEndPanels, FromLevelThirtyOnTheClaimBringsAPackEveryTenthLevel) {
  struct Case {
    int won;
    bool pack;
  } cases[] = {{40, true}, {45, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.won);
    // Read for each case, because the pack of level 40 raises the count that level 45 then starts
    // from.
    const int unlocked = Player().objectUnlocked;
    // The level-up adds the missing one: 39 becomes 40, which brings a pack, and 44 becomes 45,
    // which does not.
    Player().level = c.won - 1;
    G().OnLevelUp();
    Frames(kCloseFrames);
    ASSERT_TRUE(ui.Press("ClaimStarPanel/Window/btnClaim"));
    EXPECT_EQ(Shows(Menu().newPackPanel), c.pack);
    EXPECT_EQ(Player().objectUnlocked, unlocked + (c.pack ? 8 : 0)) << "the last entry of the table";
    if (c.pack) {
      Frames(kCloseFrames);
      ASSERT_TRUE(ui.Press("NewPackPanel/aboveBanner/btnContinue"));
    }
    EXPECT_TRUE(Shows(Menu().nextStagePanel));
    Menu().nextStagePanel->OnClose();
    Frames(kCloseFrames);
  }
}

TEST_F(LevelEndPanels, RetryFromThePauseOpensTheSelectionForTheSameLevelWhosePlayStartsItAnew) {
  // Index 6 is shown to the player as "Level 7", and it stays 6 to the end because a retry is no
  // win.
  Begin(6);
  G().OnPause();
  ASSERT_TRUE(Shows(Menu().pausePanel));
  ASSERT_TRUE(ui.Press("PausePanel/Window/btnRetry"));
  EXPECT_TRUE(Shows(Menu().selectBoosterPanel));
  EXPECT_EQ(ui.LabelText("SelectBoosterPanel/Window/txtLevel"), "Level 7");
  Frames(kCloseFrames);
  EXPECT_FALSE(Shows(Menu().pausePanel));

  ASSERT_TRUE(ui.Press("SelectBoosterPanel/Window/btnPlay"));
  ASSERT_TRUE(ui.FindButton("SelectBoosterPanel/Window/btnPlay"));
  EXPECT_FALSE(ui.FindButton("SelectBoosterPanel/Window/btnPlay")->interactable) << "one start per opening";
  EXPECT_FALSE(Menu().MainMenuShown());
  ASSERT_TRUE(play.UntilTouchOpens());
  EXPECT_EQ(Player().level, 6);
  Frames(kCloseFrames);
  EXPECT_TRUE(Showing().empty()) << ::testing::PrintToString(Showing());
}

}  // namespace
}  // namespace brimlo
