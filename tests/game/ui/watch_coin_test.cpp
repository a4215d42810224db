/*
 * Follows the menu's offer of coins for a video across midnight, with the clock set by hand to ten
 * seconds before it. Each test writes a day and a count into the player record, opens the main
 * menu so that the offer is worked out from them, and then watches a video or lets time pass. The
 * fake ads decide whether a video is ready and whether its reward is paid at once or held back.
 * Results are read from the labels, the button and the record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "game/services/analytics/analytics_lines.h"
#include "game/ui/currency_controller.h"
#include "game/ui/panels_fixture.h"

namespace brimlo {
namespace {

using testing::PanelsFixture;

// The menu's coins-for-video offer on 10 March 2026, local time an hour ahead of UTC.
struct WatchCoin : PanelsFixture {
  // Counted from 1 within the year: 31 + 28 + 10 = 69.
  static constexpr int kDay = 69;  // 10 March

  void SetUp() override {
    f.clock->SetUtcOffset(3600);
    f.clock->SetLocal(engine::DateTime::FromCivil(2026, 3, 10, 23, 59, 50, engine::DateTime::Kind::Local));
    // The clock is set before this, so the panels start up on the evening of the test day.
    PanelsFixture::SetUp();
    Player().tutorialState = 1;
    ads->videoReady = true;
  }
  // Runs real frames with the wall clock moving along.
  void Run(double seconds) {
    // Run(3) makes 180 steps. The clock moves before each frame, so the frame already sees the new
    // time.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      f.clock->Advance(1.0 / 60.0);
      Frames(1);
    }
  }
  void Offer(int count) {
    Player().coinWatchDay = kDay;
    Player().coinWatchCount = count;
    // Opening the menu checks the offer again, so the record must be filled in first.
    Menu().OnMainMenu();
  }
  std::string Description() const { return Menu().txtWatchCoinDes->Text(); }
  bool Pressable() const { return Menu().btnWatchCoin->IsInteractable(); }
  // The seconds of a countdown "Available in \nhh:mm:ss".
  int SecondsShown() const {
    const std::string text = Description();
    // Hours and minutes must be zero, which makes the last two characters the whole time left. It
    // suits countdowns under a minute only.
    EXPECT_EQ(text.rfind("Available in \n00:00:", 0), 0u) << text;
    return std::stoi(text.substr(text.size() - 2));
  }
};

TEST_F(WatchCoin, TheTenthVideoOfTheDayClosesTheOfferUntilMidnight) {
  Data().SetGold(100);
  Offer(9);
  EXPECT_EQ(Description(), "FREE COIN\n9/10");
  EXPECT_EQ(Menu().txtWatchCoinQty->Text(), "+30");
  EXPECT_TRUE(Pressable());

  ASSERT_TRUE(ui.Press("mainMenu/btnWatchCoin"));
  EXPECT_EQ(ads->videosShown, 1);
  EXPECT_EQ(Data().Gold(), 130);
  EXPECT_EQ(Player().coinWatchCount, 10);
  EXPECT_FALSE(Pressable());
  // The press moves no time: from 23:59:50 there are 10 seconds to midnight.
  EXPECT_EQ(Description(), "Available in \n00:00:10");
  const auto events = testing::AnalyticsLines(f.dir.path());
  // One line must hold all three texts, and exactly one such line may exist, so a video logged
  // twice fails too.
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const std::string& line) {
                            return line.find(R"("WatchVideo")") != std::string::npos &&
                                   line.find(R"("getCoinShop")") != std::string::npos &&
                                   line.find(R"("lv1")") != std::string::npos;
                          }),
            1);

  // The gold flies to the status bar, whose label counts up to the new amount.
  EXPECT_EQ(CurrencyController::Instance(*f.runtime).TxtGold()->Text(), "100");
  // Three seconds lead to 23:59:53, hence about 7 left on the countdown below; the margin of 1
  // allows for the moment of its last pass.
  Run(3);
  EXPECT_EQ(CurrencyController::Instance(*f.runtime).TxtGold()->Text(), "130");
  EXPECT_NEAR(SecondsShown(), 7, 1) << "a pass each second";
  EXPECT_FALSE(Pressable());

  // At midnight the new day's videos are offered.
  Run(8);
  // 3 + 8 seconds after 23:59:50 it is 00:00:01, so the countdown itself has to reopen the offer;
  // no menu call is made here.
  EXPECT_EQ(Description(), "FREE COIN\n0/10");
  EXPECT_TRUE(Pressable());
  EXPECT_EQ(Player().coinWatchCount, 0);
  EXPECT_EQ(Player().coinWatchDay, kDay + 1);
  Run(2);
  EXPECT_EQ(Description(), "FREE COIN\n0/10") << "no countdown goes on after midnight";
}

TEST_F(WatchCoin, WithoutAVideoOrItsRewardNothingChanges) {
  Data().SetGold(100);
  Offer(4);
  // The first call finds no video and shows none. The second shows one but pays nothing, which is
  // why videosShown ends at 1 and the count stays at 4.
  ads->videoReady = false;
  Menu().OnWatch();
  ads->videoReady = true;
  ads->payReward = false;
  Menu().OnWatch();
  EXPECT_EQ(ads->videosShown, 1);
  EXPECT_EQ(Data().Gold(), 100);
  EXPECT_EQ(Player().coinWatchCount, 4);
  EXPECT_EQ(Description(), "FREE COIN\n4/10");
}

TEST_F(WatchCoin, AVideoRewardedJustAfterMidnightIsTheFirstOfTheNewDay) {
  Offer(9);
  // The fake keeps the reward in heldReward, so the test can pay it later, at 00:00:10 of the next
  // day.
  ads->payReward = false;
  ASSERT_TRUE(ui.Press("mainMenu/btnWatchCoin"));
  Run(20);
  ASSERT_TRUE(ads->heldReward);
  ads->heldReward();
  EXPECT_EQ(Player().coinWatchDay, kDay + 1);
  // The day is looked at when the reward arrives: yesterday's 9 are dropped and the count is 1,
  // not 10.
  EXPECT_EQ(Player().coinWatchCount, 1);
  EXPECT_EQ(Description(), "FREE COIN\n1/10");
  EXPECT_TRUE(Pressable());
}

TEST_F(WatchCoin, ADayChangeResetsTheCountOnlyWhenTheOfferIsCheckedAgain) {
  Offer(3);
  // With 3 of 10 watched no countdown is shown, so midnight passes without a refresh of the label.
  Run(20);
  EXPECT_EQ(Description(), "FREE COIN\n3/10") << "the open menu keeps yesterday's count";
  Menu().OnMainMenu();
  EXPECT_EQ(Description(), "FREE COIN\n0/10");
  EXPECT_EQ(Player().coinWatchDay, kDay + 1);
}

}  // namespace
}  // namespace brimlo
