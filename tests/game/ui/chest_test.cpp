/*
 * Follows the level chest and the star chest from progress on the menu button to the roll, the
 * credit and the pay-out. A press on a ready chest rolls the reward and opens the panel with the
 * reward hidden. The action button credits the player record and resets the progress at once,
 * while the reveal, the closing of the panel and the gold counter follow on timers. Tests write to
 * the record directly, so they show the menu again before they look at or press a chest.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/animation_player.h"
#include "engine/ui/skeleton_animation.h"
#include "game/core/player_data.h"
#include "game/tools/tools.h"
#include "game/ui/chest_btn.h"
#include "game/ui/chest_panel.h"
#include "game/ui/chest_shop_fixture.h"

namespace brimlo {
namespace {

using testing::ChestShopScene;

// A level chest of exactly 20 coins, one booster and never a second one; a star chest of 25 coins,
// two boosters and always a second one.
constexpr const char* kFixedChests =
    R"({"ChestConfig":"{\"levelChest\":{\"coinMin\":20,\"coinMax\":20,\"boosterMin\":1,\"boosterMax\":1,)"
    R"(\"chanceBooster2\":0},\"starChest\":{\"coinMin\":25,\"coinMax\":25,\"boosterMin\":2,\"boosterMax\":2,)"
    R"(\"chanceBooster2\":100}}"})";

// Time for a panel to finish closing: 27 frames of 1/60 s are 0.45 s.
constexpr int kCloseFrames = 27;

// The label sits in a row with its icon and it is the row that gets switched. ActiveSelf looks at
// the row's own switch, whatever the state of the panel around it.
bool RowShown(const engine::Ref<engine::TextLabel>& txt) {
  return txt->Object().Parent()->ActiveSelf();
}

// The first three values are the player record and the rest is what the button must show for it.
// ExpectChest reads only the latter, so the caller has to put the record in place.
struct ChestState {
  int level, winCount, star;
  const char* label;
  float fill;
  bool ready;
};

// The path and the chest must belong to the same button: the text and the pressable state are read
// through the path, the bar, background and shake through the component.
void ExpectChest(ChestShopScene& s, ChestBtn& chest, const char* path, const ChestState& c) {
  EXPECT_EQ(s.Text(std::string(path) + "/txtAmount"), c.label);
  EXPECT_FLOAT_EQ(chest.prg->Fill(), c.fill);
  EXPECT_EQ(s.Pressable(path), c.ready);
  EXPECT_EQ(chest.prg->sprite, c.ready ? "chest_bar_ready" : "chest_bar");
  EXPECT_EQ(chest.bg->sprite, c.ready ? "chest_bg_ready" : "chest_bg");
  EXPECT_EQ(chest.anim->Enabled(), c.ready) << "shakes only when ready";
}

TEST(Chests, ProgressAndReadinessFollowThePlayerRecord) {
  ChestShopScene s;
  // The target is level - winCount + 5 and the bar fills by winCount / 5. For level 7 with 2 wins
  // that gives 7 - 2 + 5 = 10 and 2 / 5 = 0.4.
  const ChestState levels[] = {{0, 0, 0, "0/5", 0, false},
                               {5, 5, 0, "5/5", 1, true},
                               {7, 2, 0, "7/10", 0.4f, false},
                               {10, 0, 0, "10/15", 0, false}};
  for (const ChestState& c : levels) {
    SCOPED_TRACE(c.label);
    s.Player().level = c.level;
    s.Player().winCount = c.winCount;
    s.ShowMenuAgain();
    ExpectChest(s, s.content->levelChest, "btnLevelChest", c);
  }
  // The bar stops at full while the label goes on counting: 1036 stars show as 1036/1000 with a
  // fill of 1.
  const ChestState stars[] = {{0, 0, 999, "999/1000", 0.999f, false}, {0, 0, 1036, "1036/1000", 1, true}};
  for (const ChestState& c : stars) {
    SCOPED_TRACE(c.label);
    s.Player().star = c.star;
    s.ShowMenuAgain();
    ExpectChest(s, s.content->starChest, "btnStarChest", c);
  }
}

TEST(Chests, AChestThatIsNotReadyDoesNotOpen) {
  ChestShopScene s;
  s.Player().level = 7;
  s.Player().winCount = 2;
  s.ShowMenuAgain();
  // The press itself reports success on a chest that isn't ready, so the closed panel is what
  // shows that it was ignored.
  ASSERT_TRUE(s.driver.Press("btnLevelChest"));
  EXPECT_FALSE(s.Chest().Object().ActiveSelf());
}

TEST(Chests, OpeningTheLevelChestCreditsAtOnceRevealsAfterASecondAndPaysOutAfterThree) {
  ChestShopScene s(kFixedChests);
  // With the interval over and an ad ready, only the pay-out's timing can hold the interstitial
  // back, which makes the count of 0 just before 3 s meaningful.
  s.PastInterstitialInterval();
  s.ads->interstitialReady = true;
  s.Player().level = 5;
  s.Player().winCount = 5;
  DataController::Instance(s.runtime).SetGold(40);
  s.ShowMenuAgain();

  ASSERT_TRUE(s.driver.Press("btnLevelChest"));
  ChestPanel& panel = s.Chest();
  ASSERT_TRUE(panel.Object().ActiveSelf());
  EXPECT_EQ(panel.chest->CurrentAnimation(), "chestlevel_shake");
  EXPECT_TRUE(panel.chest->IsLooping());
  // The roll happens when the panel opens, so the hidden labels already hold their final texts.
  EXPECT_EQ(s.Text("ChestPanel/Window/rewards/coinRow/txtCoin"), "+20");
  EXPECT_EQ(s.Text("ChestPanel/Window/rewards/item1Row/txtItem1"), "+1");
  // The first booster is drawn from ids 2 and 3, the second from 0 and 1, so one chest can't give
  // the same booster twice.
  EXPECT_TRUE(panel.item1Id == 2 || panel.item1Id == 3);
  EXPECT_EQ(panel.item1->sprite, panel.itemIcons[panel.item1Id]);
  EXPECT_EQ(panel.item2Id, -1);
  EXPECT_FALSE(RowShown(panel.txtCoin) || RowShown(panel.txtItem1) || RowShown(panel.txtItem2))
      << "the reward stays hidden until the chest opens";
  EXPECT_EQ(s.Text("ChestPanel/Window/Title"), "LEVEL CHEST");
  EXPECT_TRUE(panel.txtTeaser->Object().ActiveSelf());

  ASSERT_TRUE(s.driver.Press("ChestPanel/Window/btnAction"));
  EXPECT_EQ(s.Player().winCount, 0);
  // 40 + 20, credited before any of the animation has run.
  EXPECT_EQ(s.Player().gold, 60);
  EXPECT_EQ(s.Player().GetBoosterData(panel.item1Id).qty, 1);
  EXPECT_EQ(s.gold->Text(), "40") << "the counter shows the old amount until the coins fly in";
  EXPECT_EQ(panel.chest->CurrentAnimation(), "chestlevel_open");
  EXPECT_FALSE(panel.chest->IsLooping());
  EXPECT_FALSE(s.Pressable("ChestPanel/Window/btnAction"));
  EXPECT_FALSE(s.Pressable("ChestPanel/Window/btnClose")) << "the pay-out closes the panel itself";
  const auto events = s.Events("OpenLevelChest");
  ASSERT_EQ(events.size(), 1u) << "sent at the press";
  // The record counts levels from zero, so level 5 is reported as lv6.
  EXPECT_NE(events[0].find(R"("params":{"level":"lv6"})"), std::string::npos) << events[0];

  // The waits add up from the press: 0.9 s and 1.1 s lie on either side of the reveal at 1 s, 2.9
  // s and 3.1 s on either side of the pay-out at 3 s.
  s.Seconds(0.9);
  EXPECT_FALSE(RowShown(panel.txtCoin));
  s.Seconds(0.2);
  EXPECT_TRUE(RowShown(panel.txtCoin));
  EXPECT_TRUE(RowShown(panel.txtItem1));
  EXPECT_FALSE(RowShown(panel.txtItem2)) << "no second booster in this chest";
  EXPECT_FALSE(panel.txtTeaser->Object().ActiveSelf()) << "the reward takes the teaser's place";
  const auto x = [](const engine::Ref<engine::TextLabel>& txt) { return txt->GetTransform().Position().x; };
  // The sum of two positions is twice their midpoint, so this compares the midpoint with the chest
  // without a division.
  EXPECT_NEAR(x(panel.txtCoin) + x(panel.txtItem1), 2 * panel.chest->GetTransform().Position().x, 1.0f)
      << "the two rewards stand centred under the chest";

  s.Seconds(1.8);
  EXPECT_EQ(panel.anim->CurrentState(), "PanelPopup") << "still open just before 3 s";
  EXPECT_EQ(s.ads->interstitialsShown, 0);
  s.Seconds(0.2);
  EXPECT_EQ(panel.anim->CurrentState(), PanelController::kCloseState);
  EXPECT_EQ(s.ads->interstitialsShown, 1);
  // With the wins back at 0 the target moves on: 5 - 0 + 5 = 10.
  ExpectChest(s, s.content->levelChest, "btnLevelChest", {5, 0, 0, "5/10", 0, false});

  // The coin burst: the counter waits 1.1 s, then counts up to the new amount.
  std::set<std::string> seen;
  for (int i = 0; i < 60 * 3; ++i) {
    s.Frames(1);
    seen.insert(s.gold->Text());
    // The 46th frame is about 0.77 s into the loop and at most 0.87 s after the pay-out, still
    // inside the 1.1 s wait.
    if (i == 45) {
      EXPECT_EQ(s.gold->Text(), "40");
    }
  }
  EXPECT_EQ(s.gold->Text(), "60");
  // The set holds both 40 and 60, so more than three texts means at least two amounts in between.
  EXPECT_GT(seen.size(), 3u) << "counted up, not set";
}

TEST(Chests, OpeningTheStarChestClearsEveryStarAndGivesTheSecondBooster) {
  ChestShopScene s(kFixedChests);
  s.Player().star = 1036;
  s.ShowMenuAgain();
  int starChanges = 0;
  // Counts the notifications, so that clearing the stars is seen to announce itself exactly once.
  DataController::Instance(s.runtime).OnStarChange.Add([&] { ++starChanges; });

  ASSERT_TRUE(s.driver.Press("btnStarChest"));
  ChestPanel& panel = s.Chest();
  EXPECT_EQ(s.Text("ChestPanel/Window/Title"), "STAR CHEST");
  EXPECT_EQ(panel.chest->CurrentAnimation(), "cheststar_shake");
  EXPECT_TRUE(panel.item2Id == 0 || panel.item2Id == 1);
  EXPECT_EQ(panel.item2->sprite, panel.itemIcons[panel.item2Id]);
  EXPECT_EQ(s.Text("ChestPanel/Window/rewards/item1Row/txtItem1"), "+2");
  const int first = panel.item1Id, second = panel.item2Id;

  ASSERT_TRUE(s.driver.Press("ChestPanel/Window/btnAction"));
  EXPECT_EQ(s.Player().star, 0) << "the 36 stars beyond 1000 go with the chest";
  EXPECT_EQ(starChanges, 1);
  EXPECT_EQ(s.Player().gold, 25);
  EXPECT_EQ(s.Player().GetBoosterData(first).qty, 2);
  // The configured booster range of 2 applies to the first booster; the second comes as a single
  // one.
  EXPECT_EQ(s.Player().GetBoosterData(second).qty, 1);
  EXPECT_EQ(panel.chest->CurrentAnimation(), "cheststar_open");
  EXPECT_EQ(s.Events("OpenStarChest").size(), 1u);
  EXPECT_TRUE(s.Events("OpenLevelChest").empty());
  s.Seconds(1.1);
  EXPECT_TRUE(RowShown(panel.txtItem2));
  // The rows stand in the order coin, first booster, second booster, so the first booster is the
  // middle one.
  EXPECT_NEAR(panel.txtItem1->GetTransform().Position().x, panel.chest->GetTransform().Position().x, 1.0f)
      << "three rewards: the middle one under the chest";
  s.Seconds(2);
  ExpectChest(s, s.content->starChest, "btnStarChest", {0, 0, 0, "0/1000", 0, false});
}

// Opens the chest `times` times through its button, closing the panel unopened each time, and
// calls `check` on each roll.
template <class F>
void RollRepeatedly(ChestShopScene& s, const char* chestPath, int times, F check) {
  // A failed ASSERT leaves only this function, and the calling test runs on with whatever was
  // gathered so far.
  for (int i = 0; i < times; ++i) {
    ASSERT_TRUE(s.driver.Press(chestPath));
    // The roll is read while the panel is open, before the next opening replaces it.
    check(s.Chest());
    ASSERT_TRUE(s.driver.Press("ChestPanel/Window/btnClose"));
    s.Frames(kCloseFrames);
  }
}

TEST(Chests, EveryOpeningRollsAnewWithinTheBuiltInRanges) {
  ChestShopScene s;
  s.Player().level = 5;
  s.Player().winCount = 5;
  s.Player().star = 1000;
  s.ShowMenuAgain();
  std::set<int> coins, firsts, quantities, seconds;
  // Sets drop repeats, so comparing a whole set below checks two things at once: no value outside
  // the range came up, and each allowed value came up at least once in the 40 rolls.
  RollRepeatedly(s, "btnLevelChest", 40, [&](const ChestPanel& p) {
    coins.insert(p.coin);
    firsts.insert(p.item1Id);
    quantities.insert(p.item1Qty);
    seconds.insert(p.item2Id);
  });
  EXPECT_GE(*coins.begin(), 10);
  EXPECT_LE(*coins.rbegin(), 30);
  EXPECT_GT(coins.size(), 5u);
  EXPECT_EQ(firsts, (std::set<int>{2, 3}));
  EXPECT_EQ(quantities, (std::set<int>{1, 2}));
  // -1 stands for no second booster. At 20 % about 8 of the 40 rolls should bring one.
  EXPECT_EQ(seconds, (std::set<int>{-1, 0, 1})) << "a second booster by a 20 % chance";
  EXPECT_EQ(s.Player().winCount, 5) << "closed unopened: nothing was paid out";
  EXPECT_EQ(s.Player().gold, 0);
}

TEST(Chests, FixedRangesAndTheSecondBoostersChanceAtItsEnds) {
  ChestShopScene s(kFixedChests);
  s.Player().level = 5;
  s.Player().winCount = 5;
  s.Player().star = 1000;
  s.ShowMenuAgain();
  // Closing unopened keeps the 5 wins, so the chest stays ready for all 20 rolls.
  RollRepeatedly(s, "btnLevelChest", 20, [](const ChestPanel& p) {
    EXPECT_EQ(p.coin, 20);
    EXPECT_EQ(p.item2Id, -1) << "chance 0: never";
  });
  RollRepeatedly(s, "btnStarChest", 20, [](const ChestPanel& p) {
    EXPECT_EQ(p.coin, 25);
    EXPECT_NE(p.item2Id, -1) << "chance 100: always";
    EXPECT_EQ(p.item2Qty, 1);
  });
}

// The level chest at the most coins the remote ranges accept: the gold adds up, and near the top of
// its range it stops at the most it can hold rather than wrapping round.
TEST(Chests, TheLargestAcceptedRewardLeavesTheGoldRight) {
  constexpr const char* kMillionCoins =
      R"({"ChestConfig":"{\"levelChest\":{\"coinMin\":1000000,\"coinMax\":1000000,\"boosterMin\":1,)"
      R"(\"boosterMax\":1},\"starChest\":{}}"})";
  constexpr int32_t kMost = PlayerLimits::kMaxGold;  // gold stops there
  // 100 + 1,000,000 fits and is credited in full, while 10 below the limit only 10 of the million
  // can be added.
  const std::pair<int32_t, int32_t> golds[] = {{100, 1'000'100}, {kMost - 10, kMost}};
  for (const auto& [before, after] : golds) {
    SCOPED_TRACE(before);
    // Each amount gets a fresh scene, so wins, gold and running timers of the first case don't
    // reach into the second.
    ChestShopScene s(kMillionCoins);
    s.Player().level = 5;
    s.Player().winCount = 5;
    DataController::Instance(s.runtime).SetGold(before);
    s.ShowMenuAgain();
    ASSERT_TRUE(s.driver.Press("btnLevelChest"));
    EXPECT_EQ(s.Chest().coin, 1'000'000);
    ASSERT_TRUE(s.driver.Press("ChestPanel/Window/btnAction"));
    EXPECT_EQ(s.Player().gold, after);
    s.Seconds(6);  // the pay-out at 3 s, then the counter's wait of 1.1 s and its count of 1 s
    EXPECT_EQ(s.Player().gold, after) << "the pay-out's coin burst changes nothing";
    // The expected text goes through the number formatter, so the check holds for the amount and
    // doesn't pin down how large numbers are written.
    EXPECT_EQ(s.gold->Text(), Torvik::Tools::Tools::FormatNum(after));
  }
}

}  // namespace
}  // namespace brimlo
