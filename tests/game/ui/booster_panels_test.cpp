/*
 * Drives the booster buttons of the level screen and of the selection panel through presses and
 * frames, then checks what they show, what the player owns and whether the level goes on. A press
 * on a booster that isn't owned leads to a purchase with gold or a video, while an owned one acts
 * or is switched on. Panels take turns in a queue except for a purchase made in play, so many
 * tests must let closing frames pass before the next press.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/booster_database.h"
#include "game/gameplay/item_controller.h"
#include "game/gameplay/item_touch.h"
#include "game/services/analytics/analytics_lines.h"
#include "game/ui/panels_fixture.h"

namespace brimlo {
namespace {

using testing::PanelsFixture;

struct BoosterPanels : PanelsFixture {
  // A missing object counts as not shown, so a false result says something only for a path that is
  // also seen to be shown.
  bool PartShows(const std::string& button, const char* part) const {
    const engine::SceneObject* object = ui.Find(button + "/" + part);
    return object && object->ActiveInHierarchy();
  }
  // The path must name an existing button, since the pointer is used without a check.
  bool Pressable(const std::string& button) const { return ui.FindButton(button)->IsInteractable(); }
  // The ids used below are 0 for Magnet, 1 for Timer, 2 for Hint and 3 for Shuffle.
  int Qty(int id) const { return Player().GetBoosterData(id).qty; }
  // Looks for a piece of text in each line, so the event and its params must stand next to each
  // other in the order given. The lines are fetched anew on each call and cover the whole run up
  // to then.
  bool Tracked(const std::string& line) const {
    const auto lines = testing::AnalyticsLines(f.dir.path());
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(line) != l.npos; });
  }
};

constexpr const char* kHint = "btnHint";
constexpr const char* kMagnet = "SelectBoosterPanel/Window/btnMagnet";

TEST_F(BoosterPanels, AButtonShowsTheLockBelowItsLevelThenThePlusSignOrTheQuantity) {
  // Levels count from zero in the record and from one on screen: 3 is level 4, one win short of
  // the lock's level 5.
  Begin(3);
  EXPECT_FALSE(Pressable(kHint));
  EXPECT_TRUE(PartShows(kHint, "lockk"));
  EXPECT_FALSE(PartShows(kHint, "unlock"));
  EXPECT_EQ(ui.LabelText("btnHint/lockk/txtLockLevel"), "LVL 5");

  // Winning the level unlocks it at once, on the level screen that stays up for the next level.
  G().OnLevelUp();
  EXPECT_TRUE(Pressable(kHint));
  EXPECT_FALSE(PartShows(kHint, "lockk"));
  EXPECT_TRUE(PartShows(kHint, "unlock/plus"));
  EXPECT_FALSE(PartShows(kHint, "unlock/badge"));

  // The level screen shown again refreshes its buttons.
  Player().AddBooster(2, 2);
  G().gameplay->SetActive(false);
  G().gameplay->SetActive(true);
  EXPECT_FALSE(PartShows(kHint, "unlock/plus"));
  EXPECT_TRUE(PartShows(kHint, "unlock/badge"));
  EXPECT_EQ(ui.LabelText("btnHint/unlock/badge/txtQty"), "2");
}

TEST_F(BoosterPanels, AButtonShownBeforeTheCatalogueArrivesRefreshesWhenItDoes) {
  // Level 6 is past Hint's level 5, so what blocks the button below is the catalogue and not the
  // lock.
  Begin(5);
  // A catalogue not read yet, as while the remote configuration is still on its way.
  f.runtime->CreateObject("LateBoosterDatabase").AddComponent<BoosterDatabase>();
  G().gameplay->SetActive(false);
  G().gameplay->SetActive(true);
  EXPECT_FALSE(Pressable(kHint));
  // The screen isn't shown again here, so the button has to pick up the catalogue by itself within
  // these frames.
  Frames(2);
  EXPECT_TRUE(Pressable(kHint));
  EXPECT_TRUE(PartShows(kHint, "unlock/plus"));
}

TEST_F(BoosterPanels, MagnetSwitchesOnAndOffAndReopeningTheSelectionSwitchesItOff) {
  // With some in stock a press switches the Magnet; with none it would lead to a purchase, as the
  // Timer does below.
  Player().AddBooster(0, 2);
  OpenSelection(14);
  EXPECT_EQ(ui.LabelText("SelectBoosterPanel/Window/txtLevel"), "Level 15");
  ASSERT_TRUE(ui.Press(kMagnet));
  EXPECT_TRUE(PartShows(kMagnet, "unlock/use"));
  EXPECT_FALSE(PartShows(kMagnet, "unlock/badge"));
  EXPECT_TRUE(G().useMagnet);
  ASSERT_TRUE(ui.Press(kMagnet));
  EXPECT_FALSE(PartShows(kMagnet, "unlock/use"));
  EXPECT_TRUE(PartShows(kMagnet, "unlock/badge"));
  EXPECT_FALSE(G().useMagnet);
  // The third press leaves the Magnet on, so that reopening the selection has something to switch
  // off.
  ASSERT_TRUE(ui.Press(kMagnet));
  EXPECT_TRUE(G().useMagnet);
  EXPECT_EQ(Qty(0), 2) << "spent only when the level starts";

  Menu().selectBoosterPanel->OnClose();
  Frames(kCloseFrames);
  Menu().selectBoosterPanel->OnOpen();
  EXPECT_FALSE(G().useMagnet);
  EXPECT_FALSE(PartShows(kMagnet, "unlock/use"));
}

TEST_F(BoosterPanels, BuyingHintInPlayCostsItsPriceGivesThreeAndLetsTheLevelGoOnHalfASecondLater) {
  Begin(4);
  Player().gold = 250;
  ASSERT_TRUE(ui.Press(kHint));
  ASSERT_TRUE(Shows(Menu().buyBoosterPanel));
  EXPECT_TRUE(Menu().buyBoosterPanel->force) << "over the level, outside the queue";
  EXPECT_TRUE(G().EndGame) << "the level stands still meanwhile";
  EXPECT_EQ(ui.LabelText("BuyBoosterPanel/Window/txtBoosterName"), "Hint");
  // In play the price sits on btnBuy2 beside the video button; a purchase from the selection uses
  // btnBuy instead.
  EXPECT_FALSE(ui.Find("BuyBoosterPanel/Window/btnBuy")->ActiveSelf());
  EXPECT_EQ(ui.LabelText("BuyBoosterPanel/Window/btns/btnBuy2/txtPrice"), "100");

  Frames(kCloseFrames);
  ASSERT_TRUE(ui.Press("BuyBoosterPanel/Window/btns/btnBuy2"));
  EXPECT_EQ(Player().gold, 150);
  EXPECT_EQ(Qty(2), 3);
  EXPECT_TRUE(Tracked(R"("event":"BuySuggest","params":{"level":"lv5"})"));
  EXPECT_EQ(ui.LabelText("btnHint/unlock/badge/txtQty"), "3");
  // Half a second is 30 frames at 60 a second: 20 frames fall short of it, and the 15 after them
  // make 35, just past it.
  Frames(20);
  EXPECT_TRUE(G().EndGame);
  Frames(15);
  EXPECT_FALSE(G().EndGame);
  EXPECT_FALSE(Shows(Menu().buyBoosterPanel));

  // An owned Hint acts at once and spends one.
  const std::size_t traySize = G().itemArray.size();
  ASSERT_TRUE(ui.Press(kHint));
  EXPECT_EQ(Qty(2), 2);
  EXPECT_GT(G().itemArray.size(), traySize);
}

TEST_F(BoosterPanels, HintAndShuffleTakeNoPressWhileTheLevelIsNotInPlay) {
  // Two in stock mean that a press wrongly let through would spend one and show up as 1.
  Player().AddBooster(3, 2);
  Data().SetLevel(9);
  Player().tutorialState = 1;
  Menu().OnPlay();
  Frames(kCloseFrames);
  EXPECT_FALSE(Pressable("btnShuffle")) << "during the start";
  // Whether the press lands is left open during the start; what counts is that nothing is spent.
  ui.Press("btnShuffle");
  EXPECT_EQ(Qty(3), 2);
  ASSERT_TRUE(play.UntilTouchOpens());
  EXPECT_TRUE(Pressable("btnShuffle"));

  G().OnWinLevel();
  EXPECT_FALSE(Pressable("btnShuffle"));
  EXPECT_FALSE(Pressable(kHint));
  // Press returns true even for a button that isn't interactable, so the proof that nothing
  // happened lies in the quantity.
  ASSERT_TRUE(ui.Press("btnShuffle"));
  EXPECT_EQ(Qty(3), 2) << "not spent on the win";
  // No Hint is owned here, so a press in play would offer the purchase. This covers the other path
  // from Shuffle, which is in stock.
  ASSERT_TRUE(ui.Press(kHint));
  EXPECT_FALSE(Shows(Menu().buyBoosterPanel)) << "no purchase offered either";
}

TEST_F(BoosterPanels, TooLittleGoldOpensTheShopOverThePurchaseAndSpendsNothing) {
  OpenSelection(19);
  // One coin short of the Timer's price of 300.
  Player().gold = 299;
  ASSERT_TRUE(ui.Press("SelectBoosterPanel/Window/btnTimer"));
  ASSERT_TRUE(Shows(Menu().buyBoosterPanel));
  EXPECT_EQ(Current(), Menu().buyBoosterPanel.Get()) << "in the selection's place in the queue";
  Frames(kCloseFrames);
  EXPECT_FALSE(Shows(Menu().selectBoosterPanel));
  ASSERT_TRUE(ui.Press("BuyBoosterPanel/Window/btnBuy"));
  EXPECT_TRUE(Shows(Menu().shopPanel));
  EXPECT_TRUE(Shows(Menu().buyBoosterPanel));
  EXPECT_EQ(Player().gold, 299);
  EXPECT_EQ(Qty(1), 0);

  // With the gold the purchase goes through and the selection comes back with three Timers.
  Menu().shopPanel->OnClose();
  Frames(kCloseFrames);
  Player().gold = 300;
  ASSERT_TRUE(ui.Press("BuyBoosterPanel/Window/btnBuy"));
  EXPECT_EQ(Player().gold, 0);
  EXPECT_TRUE(Shows(Menu().selectBoosterPanel));
  EXPECT_EQ(ui.LabelText("SelectBoosterPanel/Window/btnTimer/unlock/badge/txtQty"), "3");
  EXPECT_TRUE(Tracked(R"("event":"BuyTimer","params":{"level":"lv20"})"));
}

TEST_F(BoosterPanels, BuyingWhileTheSelectionStillClosesBringsItBackToStay) {
  OpenSelection(19);
  Player().gold = 300;
  ASSERT_TRUE(ui.Press("SelectBoosterPanel/Window/btnTimer"));
  Frames(6);  // the selection is still closing
  ASSERT_TRUE(ui.Press("BuyBoosterPanel/Window/btnBuy"));
  // Twice the closing time lets the close that was under way run out, so a selection hidden by its
  // late end would be noticed here.
  Frames(kCloseFrames * 2);
  ASSERT_TRUE(Shows(Menu().selectBoosterPanel));
  EXPECT_EQ(Current(), Menu().selectBoosterPanel.Get());
  // The panels after it still take their turn.
  Menu().shopPanel->OnOpen();
  EXPECT_FALSE(Shows(Menu().shopPanel));
  // Starting the level closes the selection, which gives up its place in the queue to the waiting
  // shop.
  ASSERT_TRUE(ui.Press("SelectBoosterPanel/Window/btnPlay"));
  Frames(kCloseFrames);
  EXPECT_TRUE(Shows(Menu().shopPanel));
  EXPECT_EQ(Current(), Menu().shopPanel.Get());
}

TEST_F(BoosterPanels, AVideoGivesOneUseAtOnceWithoutChangingTheQuantity) {
  Begin(9);
  ads->videoReady = true;
  ASSERT_TRUE(ui.Press("btnShuffle"));
  Frames(kCloseFrames);
  ASSERT_TRUE(ui.Press("BuyBoosterPanel/Window/btns/btnWatch"));
  const float spawnHeight = ItemController::Instance(*f.runtime).spawnPoint->GetTransform().Position().y;
  // No frame runs between the press and this loop, so the items haven't begun to fall and must
  // still be within 0.5 of the spawn height.
  for (const ItemTouch* item : ItemController::Instance(*f.runtime).itemArray)
    EXPECT_NEAR(item->GetTransform().Position().y, spawnHeight, 0.5f) << "shuffled into the air";
  EXPECT_EQ(Qty(3), 0);
  Frames(kCloseFrames);
  EXPECT_FALSE(Shows(Menu().buyBoosterPanel));

  // A hint bought with a video moves its set in once the level goes on again.
  ASSERT_TRUE(play.UntilTouchOpens());
  const int kind = play.KindsInBox().front();
  // The video's single use never entered the stock, so an unowned Hint leads to the purchase panel
  // again.
  ASSERT_TRUE(ui.Press(kHint));
  Frames(kCloseFrames);
  ASSERT_TRUE(ui.Press("BuyBoosterPanel/Window/btns/btnWatch"));
  // Both conditions are needed: an empty box alone would be met while the set still lies in the
  // tray.
  ASSERT_TRUE(play.FramesUntil([&] { return play.BoxItemsOfKind(kind).empty() && G().itemArray.empty(); }));
  EXPECT_EQ(Qty(2), 0);
}

}  // namespace
}  // namespace brimlo
