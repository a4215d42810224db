/*
 * Tests the shop's two coin offers, free coins that return after three hours and videos limited to
 * ten a day, with a clock and an ad source under the tests' control. A test usually writes the
 * player's record and the local time first and then opens the shop, which fills its texts from
 * them; after that it presses buttons and lets time run. The last two tests build a fresh scene
 * for each case, because the remote configuration is given when the scene is made.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/log.h"
#include "engine/ui/animation_player.h"
#include "game/content/ui_builder.h"
#include "game/core/player_data.h"
#include "game/tools/tools.h"
#include "game/ui/chest_shop_fixture.h"
#include "game/ui/panel_animations.h"
#include "game/ui/shop_panel.h"

namespace brimlo {
namespace {

using testing::ChestShopScene;
using Torvik::Tools::Tools;

constexpr const char* kFree = "ShopPanel/Window/freeCoinOffer/btnFreeCoin";
constexpr const char* kFreeTime = "ShopPanel/Window/freeCoinOffer/btnFreeCoin/txtFreeCoinTime";
constexpr const char* kFreeQty = "ShopPanel/Window/freeCoinOffer/txtFreeCoinQty";
constexpr const char* kWatch = "ShopPanel/Window/watchCoinOffer/btnWatch";
constexpr const char* kWatchCount = "ShopPanel/Window/watchCoinOffer/btnWatch/txtWatchCount";
constexpr const char* kClose = "ShopPanel/Window/btnClose";
constexpr int kCloseFrames = 27;
// 2026-03-10 is day 69 of its year.
constexpr int kToday = 69;

// The value of ShopConfig is itself JSON inside a string, hence the escaped quotes. For [60] the
// inner text is {"freeCoin":[60],"watchCoin":30}.
std::string ShopConfig(const std::string& freeCoin) {
  return R"({"ShopConfig":"{\"freeCoin\":)" + freeCoin + R"(,\"watchCoin\":30}"})";
}

struct Shop : ::testing::Test {
  ChestShopScene s;
  // Bound from s, so it has to stay declared after it: members are initialised in order of
  // declaration.
  ShopPanel& shop = s.Shop();

  void Open() {
    s.menu->shopPanel->OnOpen();
    s.Frames(1);
  }
  void Close() {
    // A failed assertion here leaves Close but not the test that called it.
    ASSERT_TRUE(s.driver.Press(kClose));
    s.Frames(kCloseFrames);
  }
  // The moment the free coins come back, as a local clock reading.
  engine::DateTime FreeAgainAt() {
    // The stored moment is already a local reading, so it is labelled Local without shifting the
    // hours.
    return {Tools::ConvertFromUnixTime(s.Player().coinFreeTimestamp).SecondsSince2000(),
            engine::DateTime::Kind::Local};
  }
};

TEST_F(Shop, ANewPlayersFreeCoinsAreReadyAtOnce) {
  DataController::Instance(s.runtime).SetGold(1234);
  Open();
  EXPECT_EQ(s.Text(kFreeTime), "FREE");
  EXPECT_TRUE(s.Pressable(kFree));
  EXPECT_TRUE(shop.notiFreeCoin->ActiveSelf());
  // The amount is drawn, so either value is right, and the label is compared with the one that
  // came up.
  EXPECT_TRUE(shop.coinFree == 40 || shop.coinFree == 50) << shop.coinFree;
  EXPECT_EQ(s.Text(kFreeQty), std::to_string(shop.coinFree));
  EXPECT_EQ(s.Text("ShopPanel/Window/coinCounter/txtCoin"), "1,234");
  EXPECT_EQ(s.Text("ShopPanel/Window/watchCoinOffer/txtCoinWatch"), "30");
  EXPECT_EQ(s.Text(kWatchCount), "(0/10)");
  EXPECT_EQ(shop.TxtCoin().Get(), shop.txtCoin.Get());
}

TEST_F(Shop, FreeCoinsClaimedAtTwoCountDownThreeHoursAndAreReadyAgainAtFive) {
  // With the interval past and an ad ready, nothing but the delay after the claim holds the
  // interstitial back.
  s.PastInterstitialInterval();
  s.ads->interstitialReady = true;
  s.Player().level = 4;
  DataController::Instance(s.runtime).SetGold(100);
  s.SetLocal(14, 0, 0);
  Open();
  // Read before the press, because claiming draws the next amount into the same field.
  const int amount = shop.coinFree;
  ASSERT_TRUE(s.driver.Press(kFree));

  // 14:00 plus three hours. The tolerance takes in the little time that runs between setting the
  // clock and the press.
  EXPECT_NEAR(
      FreeAgainAt().SecondsSince2000(),
      engine::DateTime::FromCivil(2026, 3, 10, 17, 0, 0, engine::DateTime::Kind::Local).SecondsSince2000(),
      0.1)
      << "stored in local seconds since 2000";
  EXPECT_EQ(s.Text(kFreeTime), "02:59:59");
  EXPECT_FALSE(s.Pressable(kFree));
  EXPECT_FALSE(shop.notiFreeCoin->ActiveSelf());
  EXPECT_FALSE(s.notiShop->ActiveSelf()) << "the menu's shop badge goes too";
  EXPECT_EQ(s.Player().gold, 100 + amount);
  EXPECT_EQ(s.Text("ShopPanel/Window/coinCounter/txtCoin"), "100") << "until the burst counts it up";
  EXPECT_NE(s.Player().coinFreeQty, -1) << "the next amount is drawn at once";
  EXPECT_EQ(s.Text(kFreeQty), std::to_string(shop.coinFree));
  const auto events = s.Events("GetFreeCoin");
  ASSERT_EQ(events.size(), 1u);
  // Level index 4 is logged as "lv5", counted from one.
  EXPECT_NE(events[0].find(R"("level":"lv5")"), std::string::npos) << events[0];

  // The two waits, 0.9 and then 0.2 seconds, fall on either side of the first full second: neither
  // the ad nor the countdown's next step may come before it, and both have come by 1.1.
  s.Seconds(0.9);
  EXPECT_EQ(s.ads->interstitialsShown, 0);
  EXPECT_EQ(s.Text(kFreeTime), "02:59:59");
  s.Seconds(0.2);
  EXPECT_EQ(s.ads->interstitialsShown, 1) << "asked for a second after the claim";
  EXPECT_EQ(s.Text(kFreeTime), "02:59:58");
  s.Seconds(2);
  EXPECT_EQ(s.Text("ShopPanel/Window/coinCounter/txtCoin"), std::to_string(100 + amount));

  // After one second half a second is still left, which shows as 00:00:00 with the button closed.
  // A second later the moment has passed and the offer opens.
  s.f.clock->SetLocal(FreeAgainAt().AddSeconds(-1.5));
  s.Seconds(1);
  EXPECT_EQ(s.Text(kFreeTime), "00:00:00");
  EXPECT_FALSE(s.Pressable(kFree));
  s.Seconds(1);
  EXPECT_EQ(s.Text(kFreeTime), "FREE");
  EXPECT_TRUE(s.Pressable(kFree));
  EXPECT_TRUE(shop.notiFreeCoin->ActiveSelf());
}

TEST_F(Shop, ReopenedWhileWaitingTheCountdownGoesOnFromTheStoredMoment) {
  Open();
  ASSERT_TRUE(s.driver.Press(kFree));
  const std::string nextAmount = s.Text(kFreeQty);
  Close();
  // Two hours before the stored moment, whatever hour the claim was made at. The frame run on
  // opening leaves slightly less than 7200 seconds, shown as 01:59:59.
  s.f.clock->SetLocal(FreeAgainAt().AddSeconds(-7200));
  Open();
  EXPECT_EQ(s.Text(kFreeTime), "01:59:59");
  EXPECT_EQ(s.Text(kFreeQty), nextAmount) << "kept in the record until claimed";
  EXPECT_FALSE(s.Pressable(kFree));
}

TEST_F(Shop, TheTenthVideoOfTheDayClosesTheOfferUntilMidnight) {
  s.Player().coinWatchDay = kToday;
  s.Player().coinWatchCount = 9;
  s.Player().level = 2;
  s.ads->videoReady = true;
  s.SetLocal(14, 0, 0);
  Open();
  EXPECT_EQ(s.Text(kWatchCount), "(9/10)");

  ASSERT_TRUE(s.driver.Press(kWatch));
  EXPECT_EQ(s.Player().coinWatchCount, 10);
  EXPECT_EQ(s.Player().gold, 30);
  EXPECT_FALSE(s.Pressable(kWatch));
  // The label changes from the count to the time left until midnight, just under ten hours from
  // 14:00.
  EXPECT_EQ(s.Text(kWatchCount), "09:59:59") << "(10/10) is never shown";
  const auto events = s.Events("WatchVideo");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NE(events[0].find(R"("params":{"level":"lv3","source":"getCoinShop"})"), std::string::npos)
      << events[0];

  // Left open across midnight, the offer comes back with the new day. Half a second past the
  // countdown's passes, which fall on the whole seconds of the press.
  s.SetLocal(23, 59, 57.5);
  // Midnight is 2.5 seconds away, so 4.5 seconds of running cross it and take in the return of the
  // count.
  EXPECT_EQ(s.TextsShown(kWatchCount, 4.5), (std::vector<std::string>{"00:00:01", "00:00:00", "(0/10)"}));
  EXPECT_TRUE(s.Pressable(kWatch));
  EXPECT_EQ(s.Player().coinWatchDay, kToday + 1);
}

TEST_F(Shop, ANewDayResetsTheVideoCountWhenTheShopOpens) {
  s.Player().coinWatchDay = kToday - 1;
  s.Player().coinWatchCount = 10;
  // The record's day is not today, so opening drops the full count of ten and writes today's day.
  Open();
  EXPECT_EQ(s.Text(kWatchCount), "(0/10)");
  EXPECT_TRUE(s.Pressable(kWatch));
  EXPECT_EQ(s.Player().coinWatchDay, kToday);
}

TEST_F(Shop, AVideoRewardedJustAfterMidnightIsTheFirstOfTheNewDay) {
  s.Player().coinWatchDay = kToday;
  s.Player().coinWatchCount = 9;
  s.ads->videoReady = true;
  // With payReward off the source keeps the reward callback in heldReward, which lets the test
  // move the clock between the video and its reward.
  s.ads->payReward = false;
  s.SetLocal(23, 59, 50);
  Open();
  ASSERT_TRUE(s.driver.Press(kWatch));
  // The last argument is the day of the month, so this is five seconds into 11 March.
  s.SetLocal(0, 0, 5, 11);
  ASSERT_TRUE(s.ads->heldReward);
  s.ads->heldReward();
  EXPECT_EQ(s.Player().coinWatchDay, kToday + 1);
  // The day is looked at when the reward arrives: the nine of the day before are dropped, and this
  // video counts as 1 rather than 10.
  EXPECT_EQ(s.Player().coinWatchCount, 1);
  EXPECT_EQ(s.Player().gold, 30);
  EXPECT_EQ(s.Text(kWatchCount), "(1/10)");
  EXPECT_TRUE(s.Pressable(kWatch));
}

TEST_F(Shop, VideosAreCountedAcrossTheMenuAndTheShop) {
  s.Player().coinWatchDay = kToday;
  s.Player().coinWatchCount = 8;
  s.ads->videoReady = true;
  // Called by hand so that the menu's button takes up the count and the ready video set above.
  s.menu->CheckWatchCoin();
  ASSERT_TRUE(s.driver.Press("btnWatchCoin"));
  EXPECT_EQ(s.Player().coinWatchCount, 9);

  Open();
  EXPECT_EQ(s.Text(kWatchCount), "(9/10)") << "the menu's video counts in the shop";
  ASSERT_TRUE(s.driver.Press(kWatch));
  EXPECT_FALSE(s.Pressable(kWatch));
  Close();
  s.menu->CheckWatchCoin();
  EXPECT_FALSE(s.Pressable("btnWatchCoin")) << "the shop's video counts in the menu";
  // Two videos at 30 coins each, one from each place.
  EXPECT_EQ(s.Player().gold, 60);
}

TEST_F(Shop, NoVideoOrNoRewardChangesNothing) {
  Open();
  // The button can be pressed with no video ready, so the press succeeds and the source's count
  // shows that nothing played.
  ASSERT_TRUE(s.driver.Press(kWatch));
  EXPECT_EQ(s.ads->videosShown, 0);
  s.ads->videoReady = true;
  s.ads->payReward = false;
  ASSERT_TRUE(s.driver.Press(kWatch));
  EXPECT_EQ(s.ads->videosShown, 1);
  EXPECT_EQ(s.Player().coinWatchCount, 0);
  EXPECT_EQ(s.Player().gold, 0);
  EXPECT_EQ(s.Text(kWatchCount), "(0/10)");
}

TEST_F(Shop, OpenedByForceOverAQueuedPanelItLeavesTheQueueAlone) {
  // A queued panel showing, as a booster purchase or a paid continue is when gold runs short.
  engine::SceneObject& object =
      ui::MakeRect(s.runtime, "Queued", *s.runtime.FindObject("MainCanvas"), {}).Object();
  UsePanelAnimations(object.AddComponent<engine::AnimationPlayer>());
  auto& queued = object.AddComponent<PanelController>();
  object.SetActive(false);
  queued.OnOpen();

  // A forced opening shows the shop without making it the current panel, so closing it has no
  // effect on which panel is current.
  s.menu->shopPanel->OnOpenForce();
  EXPECT_TRUE(shop.Object().ActiveSelf());
  EXPECT_EQ(s.Text(kFreeTime), "FREE") << "filled as on any opening";
  EXPECT_EQ(s.menu->currentPanel.Get(), &queued);
  Close();
  EXPECT_FALSE(shop.Object().ActiveSelf());
  EXPECT_EQ(s.menu->currentPanel.Get(), &queued);
  EXPECT_TRUE(queued.Object().ActiveSelf());
}

// Remote lists of free-coin amounts and a stored position: one entry gives that amount, a position
// outside a shorter list is drawn anew, and an empty list offers the built-in amounts.
TEST(ShopRemote, FreeCoinAmountsComeFromTheRemoteListWhateverWasStored) {
  struct Case {
    const char* list;
    int stored;
    const char* logged;  // empty: nothing about the amounts is logged
  };
  const Case cases[] = {{"[60]", -1, ""},
                        {"[60]", 0, ""},
                        {"[60]", 1, "free-coin position 1 is outside the 1 amounts"},
                        {"[]", -1, "lists no free-coin amounts"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.stored));
    ChestShopScene s(ShopConfig(c.list));
    s.Player().coinFreeQty = c.stored;
    engine::log::Capture log;
    s.menu->shopPanel->OnOpen();
    const bool builtIn = std::string(c.list) == "[]";
    // The conditional binds more loosely than ||, so this reads as 40 or 50 for the built-in
    // amounts and 60 otherwise.
    EXPECT_TRUE(builtIn ? s.Shop().coinFree == 40 || s.Shop().coinFree == 50 : s.Shop().coinFree == 60)
        << s.Shop().coinFree;
    EXPECT_EQ(s.Text(kFreeQty), std::to_string(s.Shop().coinFree));
    // A case that expects no message searches for "free-coin" instead and requires that it is
    // absent; the right-hand side is true just for cases that name a message.
    EXPECT_EQ(log.Contains(*c.logged ? c.logged : "free-coin"), *c.logged != 0);
  }
}

// Free coins and video coins at the most the remote configuration accepts: the gold adds up, and near
// the top of its range it stops at the most it can hold rather than wrapping round.
TEST(ShopRemote, TheLargestAcceptedRewardsLeaveTheGoldRight) {
  constexpr const char* kMillions = R"({"ShopConfig":"{\"freeCoin\":[1000000],\"watchCoin\":1000000}"})";
  constexpr int32_t kMost = PlayerLimits::kMaxGold;  // gold stops there
  struct Case {
    const char* offer;
    // Starting 10 below the limit, only 10 of the 1,000,000 coins fit, so the gold ends at kMost.
    int32_t before, after;
  } cases[] = {{kFree, 100, 1'000'100},
               {kFree, kMost - 10, kMost},
               {kWatch, 100, 1'000'100},
               {kWatch, kMost - 10, kMost}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.offer) + " " + std::to_string(c.before));
    ChestShopScene s(kMillions);
    s.ads->videoReady = true;
    DataController::Instance(s.runtime).SetGold(c.before);
    s.menu->shopPanel->OnOpen();
    s.Frames(1);
    ASSERT_TRUE(s.driver.Press(c.offer));
    EXPECT_EQ(s.Player().gold, c.after);
    // The record holds the new gold right after the press, while the counter's text needs these
    // seconds to count up to it.
    s.Seconds(4);
    EXPECT_EQ(s.Text("ShopPanel/Window/coinCounter/txtCoin"), Tools::FormatNum(c.after));
  }
}

}  // namespace
}  // namespace brimlo
