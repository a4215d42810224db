/*
 * Plays through the two rescue offers, for a full tray and for time run out, and checks what a
 * continue costs and what it gives back. The tests begin level index 3, force a loss, press a
 * button of the panel that shows and, where play goes on, wait for it to resume before forcing
 * another loss. Use of a free continue is kept in the player's record, apart for each kind of
 * loss, so later steps of a test depend on earlier ones.
 */
#include <gtest/gtest.h>

#include "game/ui/panels_fixture.h"

namespace brimlo {
namespace {

using testing::PanelsFixture;

struct RescuePanels : PanelsFixture {
  bool OfferShows(const char* panel, const char* offer) {
    return ui.Find(std::string(panel) + "/Window/btnAction/" + offer)->ActiveSelf();
  }
  // Runs the level out of time: the countdown's next tick loses it.
  void RunOutOfTime() {
    G().time = 0;
    G().StarTimeCountdown();
    ASSERT_TRUE(Shows(Menu().outOfTimePanel));
  }
  // Waits until the items sent back into the box have landed and play has resumed.
  void UntilPlayResumes() {
    // Allows five seconds, at 60 frames a second, for the loss to be lifted. The two further
    // seconds let the items land, so that the box can be used again.
    ASSERT_TRUE(play.FramesUntil([&] { return !G().EndGame; }, 60 * 5));
    Frames(60 * 2);
  }
};

TEST_F(RescuePanels, OutOfBoxIsFreeOnceADayThenCostsAHundredGoldThenOpensTheShop) {
  Begin(3);
  Player().gold = 0;

  FillTray();
  ASSERT_TRUE(Shows(Menu().outOfBoxPanel));
  EXPECT_TRUE(OfferShows("OutOfBoxPanel", "free"));
  EXPECT_FALSE(OfferShows("OutOfBoxPanel", "notFree"));
  ASSERT_TRUE(ui.Press("OutOfBoxPanel/Window/btnAction"));
  EXPECT_TRUE(G().itemArray.empty()) << "the tray went back into the box";
  EXPECT_EQ(Player().gold, 0);
  // The day of the year marks today's free continue as used. Days count from 1, so the 0 of an
  // unused record matches no day.
  EXPECT_EQ(Player().outOfBoxDailyDay, f.clock->Now().DayOfYear());
  UntilPlayResumes();
  EXPECT_FALSE(Shows(Menu().outOfBoxPanel));

  Player().gold = 150;
  FillTray();
  EXPECT_FALSE(OfferShows("OutOfBoxPanel", "free"));
  EXPECT_TRUE(OfferShows("OutOfBoxPanel", "notFree"));
  ASSERT_TRUE(ui.Press("OutOfBoxPanel/Window/btnAction"));
  // The 150 gold less the 100 a continue costs.
  EXPECT_EQ(Player().gold, 50);
  UntilPlayResumes();

  // Too little gold: the shop shows over the offer, which stays current; nothing is spent.
  FillTray();
  ASSERT_TRUE(ui.Press("OutOfBoxPanel/Window/btnAction"));
  EXPECT_TRUE(Shows(Menu().shopPanel));
  EXPECT_TRUE(Menu().shopPanel->force);
  EXPECT_EQ(Current(), Menu().outOfBoxPanel.Get());
  EXPECT_EQ(Player().gold, 50);
  EXPECT_EQ(G().itemArray.size(), 7u);
  EXPECT_TRUE(G().EndGame);

  // With coins bought the player continues from the same offer.
  Menu().shopPanel->OnClose();
  Frames(kCloseFrames);
  Player().gold = 100;
  ASSERT_TRUE(ui.Press("OutOfBoxPanel/Window/btnAction"));
  EXPECT_EQ(Player().gold, 0);
  EXPECT_TRUE(G().itemArray.empty());
}

TEST_F(RescuePanels, EachKindOfLossHasItsOwnFreeContinueAndANewDayBringsThemBack) {
  Begin(3);
  FillTray();
  ASSERT_TRUE(ui.Press("OutOfBoxPanel/Window/btnAction"));
  UntilPlayResumes();

  // Out of time is still free today.
  RunOutOfTime();
  EXPECT_TRUE(OfferShows("OutOfTimePanel", "free"));
  ASSERT_TRUE(ui.Press("OutOfTimePanel/Window/btnAction"));
  EXPECT_EQ(G().time, 59);
  EXPECT_EQ(Player().gold, 0);
  Frames(35);
  EXPECT_FALSE(G().EndGame);
  RunOutOfTime();
  EXPECT_TRUE(OfferShows("OutOfTimePanel", "notFree"));
  ASSERT_TRUE(ui.Press("OutOfTimePanel/Window/btnGiveUp"));

  // The next morning both are free again.
  f.clock->Advance(24 * 3600);
  ASSERT_TRUE(ui.Press("FailPanel/Window/btnRetry"));
  Frames(kCloseFrames);
  ASSERT_TRUE(ui.Press("SelectBoosterPanel/Window/btnPlay"));
  ASSERT_TRUE(play.UntilTouchOpens());
  FillTray();
  EXPECT_TRUE(OfferShows("OutOfBoxPanel", "free"));
  ASSERT_TRUE(ui.Press("OutOfBoxPanel/Window/btnAction"));
  UntilPlayResumes();
  RunOutOfTime();
  EXPECT_TRUE(OfferShows("OutOfTimePanel", "free"));
}

TEST_F(RescuePanels, GivingUpLeavesTheLevelAsItIsAndOpensTheFailPanelWhoseRetryGoesToTheSelection) {
  Begin(3);
  FillTray();
  ASSERT_TRUE(ui.Press("OutOfBoxPanel/Window/btnGiveUp"));
  EXPECT_TRUE(Shows(Menu().failPanel));
  EXPECT_EQ(Current(), Menu().failPanel.Get());
  // The seven items stay in the tray: only a continue sends them back.
  EXPECT_EQ(G().itemArray.size(), 7u);
  EXPECT_TRUE(G().EndGame);
  EXPECT_EQ(Player().outOfBoxDailyDay, 0) << "the free continue is still there for the next loss";

  ASSERT_TRUE(ui.Press("FailPanel/Window/btnRetry"));
  EXPECT_TRUE(Shows(Menu().selectBoosterPanel));
  // Level index 3 reads as "Level 4", since the label counts from one.
  EXPECT_EQ(ui.LabelText("SelectBoosterPanel/Window/txtLevel"), "Level 4");
}

}  // namespace
}  // namespace brimlo
