#include <gtest/gtest.h>

#include "engine/ui/text_label.h"
#include "game/ui/panels_fixture.h"

namespace brimlo {
namespace {

using testing::PanelsFixture;

// A level driven as a hasty player would: losses that meet, a pause over a landing, a retry at once.
struct LevelLifecycle : PanelsFixture {
  std::vector<LevelResult> results;
  void SetUp() override {
    PanelsFixture::SetUp();
    G().LevelEnded.Add([this](LevelResult r) { results.push_back(r); });
  }
  // Sends one item of each of the box's first six kinds; returns an item of a seventh kind.
  ItemTouch* SixSinglesInTheTray() {
    const auto kinds = play.KindsInBox();
    for (std::size_t k = 0; k < 6; ++k) play.Send(*play.BoxItemsOfKind(kinds[k]).front());
    return play.BoxItemsOfKind(kinds[6]).front();
  }
  // Taps the item into the tray and returns while it is still flying.
  void StartFlight(ItemTouch& item) {
    G().tempSelectedItem = engine::RefTo(&item);
    G().AddItem();
    ASSERT_FALSE(G().CanTouch);
  }
  bool Landed() {
    return play.FramesUntil([&] { return G().CanTouch; });
  }
};

TEST_F(LevelLifecycle, ASeventhSingleLandingAfterTheTimeRanOutIsOneLoss) {
  Begin(3);
  Data().SetUfoCount(3);
  ItemTouch* seventh = SixSinglesInTheTray();
  StartFlight(*seventh);
  G().time = 0;
  G().StarTimeCountdown();  // the last tick
  ASSERT_TRUE(Landed());
  EXPECT_EQ(results, (std::vector<LevelResult>{LevelResult::OutOfTime}));
  EXPECT_EQ(G().State(), LevelState::Lost);
  EXPECT_EQ(Data().UfoCount(), 2);
  EXPECT_TRUE(Shows(Menu().outOfTimePanel));
  EXPECT_FALSE(Shows(Menu().outOfBoxPanel));

  // More time with a tray that is full: the level is out of box at once, and takes no tap.
  G().OnAddMoreTime();
  Frames(40);
  EXPECT_EQ(results, (std::vector<LevelResult>{LevelResult::OutOfTime, LevelResult::OutOfBox}));
  EXPECT_EQ(G().State(), LevelState::Lost);
  Frames(60 * 2);
  EXPECT_EQ(G().time, 59) << "the countdown stands";
}

TEST_F(LevelLifecycle, ALossThatLandsBehindThePausePanelStaysALoss) {
  Begin(3);
  ItemTouch* seventh = SixSinglesInTheTray();
  StartFlight(*seventh);
  G().OnPause();
  ASSERT_EQ(G().State(), LevelState::Paused);
  ASSERT_TRUE(Landed());
  EXPECT_EQ(results, (std::vector<LevelResult>{LevelResult::OutOfBox}));

  G().OnResume();
  Frames(60);
  EXPECT_EQ(G().State(), LevelState::Lost);
  EXPECT_TRUE(G().EndGame);
  const int time = G().time;
  Frames(60 * 2);
  EXPECT_EQ(G().time, time);
  // Neither a tap nor a second pause goes through.
  ItemTouch* item = play.Items().itemArray.front();
  G().tempSelectedItem = engine::RefTo(item);
  G().AddItem();
  EXPECT_TRUE(item->CanTouch);
  Frames(kCloseFrames);
  G().OnPause();
  EXPECT_FALSE(Shows(Menu().pausePanel));
}

TEST_F(LevelLifecycle, ARetryStopsThePreviousLevelsCountdownAndDelayedResume) {
  Begin(3);
  G().OnPause();
  G().OnResume();
  G().NewGame();  // before the resume has let the old level go
  const int time = G().time;
  Frames(60 * 3);
  EXPECT_EQ(G().State(), LevelState::Starting);
  EXPECT_TRUE(G().EndGame);
  EXPECT_EQ(G().time, time);
  ASSERT_TRUE(play.UntilTouchOpens());
  EXPECT_EQ(G().State(), LevelState::Playing);
}

TEST_F(LevelLifecycle, AStarStillFlyingFromTheLastLevelCountsNothingInTheNext) {
  Begin(3);
  const int kind = play.KindsInBox().front();
  for (ItemTouch* item : play.BoxItemsOfKind(kind)) play.Send(*item);
  ASSERT_EQ(G().currentStarBonus, 1) << "the set's star is on its way";
  G().NewGame();  // a retry before it lands
  const int sets = G().totalItemSpawn / 3;
  Frames(60 * 2);
  EXPECT_EQ(G().totalItemSpawn / 3, sets);
  EXPECT_EQ(G().txtStar->Text(), "0");
}

TEST_F(LevelLifecycle, AWinTakesOverFromThePlayOnce) {
  Begin(3);
  G().OnWinLevel();
  EXPECT_EQ(G().State(), LevelState::Won);
  G().OnLoseLevel(true);  // a late landing
  G().OnPause();
  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(Shows(Menu().pausePanel));
  ASSERT_TRUE(play.FramesUntil([&] { return !results.empty(); }, 60 * 30));
  EXPECT_EQ(results, (std::vector<LevelResult>{LevelResult::Won}));
  G().OnResume();
  Frames(60);
  EXPECT_EQ(G().State(), LevelState::Won);
}

}  // namespace
}  // namespace brimlo
