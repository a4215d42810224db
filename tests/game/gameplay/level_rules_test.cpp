#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/ui/text_label.h"
#include "game/ads/ads_controller.h"
#include "game/ads/fake_ads_provider.h"
#include "game/core/data_controller.h"
#include "game/tools/auto_despawn_particle.h"
#include "game/tools/smart_pool.h"
#include "support/gameplay_driver.h"

namespace brimlo {
namespace {

using testing::GameFixture;
using testing::GameplayDriver;

struct LevelRules : ::testing::Test {
  GameFixture f;
  GameplayDriver play{f};
  std::vector<LevelResult> results;
  void SetUp() override {
    play.StartUp();
    play.Gameplay().LevelEnded.Add([this](LevelResult r) { results.push_back(r); });
  }
  GameplayController& G() { return play.Gameplay(); }
  void Begin(int level) {
    play.StartLevel(level);
    ASSERT_TRUE(play.UntilTouchOpens());
  }
  // Sends the three items of the box's first kind; returns that kind.
  int CollectASet() {
    const int kind = play.KindsInBox().front();
    for (ItemTouch* item : play.BoxItemsOfKind(kind)) play.Send(*item);
    return kind;
  }
  // Sends one item of each of `count` different kinds.
  void SendSingles(int count, std::size_t skipKinds = 0) {
    const auto kinds = play.KindsInBox();
    for (int k = 0; k < count; ++k) play.Send(*play.BoxItemsOfKind(kinds[skipKinds + k]).front());
  }
  // The texts the label shows, one entry per change, while the frames run.
  std::vector<std::string> WatchLabel(const engine::Ref<engine::TextLabel>& label, int frames) {
    std::vector<std::string> seen{label->Text()};
    for (int i = 0; i < frames; ++i) {
      f.Frames(1);
      if (label->Text() != seen.back()) seen.push_back(label->Text());
    }
    return seen;
  }
};

bool InOrder(const std::vector<std::string>& seen, const std::vector<std::string>& wanted) {
  auto at = seen.begin();
  for (const std::string& w : wanted) {
    at = std::find(at, seen.end(), w);
    if (at == seen.end()) return false;
  }
  return true;
}

TEST_F(LevelRules, FiveQuickCollectionsInLevelTwoChainTheCombo) {
  Begin(2);
  std::vector<std::string> captions;
  std::vector<float> windows;
  for (int i = 0; i < 5; ++i) {
    CollectASet();
    captions.push_back(G().txtCombo->Text());
    windows.push_back(G().timeComboMax);
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"x1", "x2", "x3", "x4", "x5"}));
  EXPECT_EQ(windows, (std::vector<float>{10, 9.5f, 9, 8.5f, 8}));
  f.Frames(60 * 2);  // every star has landed
  EXPECT_EQ(G().currentStarBonus, 1 + 2 + 3 + 4 + 5);
  EXPECT_EQ(G().txtStar->Text(), "15");
  f.Frames(60 * 9);  // the window of the fifth runs out
  EXPECT_EQ(G().txtCombo->Text(), "");
  CollectASet();
  EXPECT_EQ(G().txtCombo->Text(), "x1");
}

TEST_F(LevelRules, InLevelOneEveryCollectionShowsX1ForOneStar) {
  Begin(1);
  for (int i = 0; i < 3; ++i) {
    CollectASet();
    EXPECT_EQ(G().txtCombo->Text(), "x1");
    EXPECT_EQ(G().timeComboMax, 10);
  }
  EXPECT_EQ(G().currentStarBonus, 3);
}

TEST_F(LevelRules, ALandingThatFillsTheTrayWithoutASetIsOutOfBox) {
  Begin(2);
  SendSingles(6);
  EXPECT_TRUE(results.empty());
  SendSingles(1, 6);
  ASSERT_EQ(results, (std::vector<LevelResult>{LevelResult::OutOfBox}));
  EXPECT_TRUE(G().EndGame);
  EXPECT_EQ(G().itemArray.size(), 7u);
}

TEST_F(LevelRules, ASeventhLandingThatCompletesASetIsNoLoss) {
  Begin(2);
  const auto kinds = play.KindsInBox();
  auto pair = play.BoxItemsOfKind(kinds[0]);
  play.Send(*pair[0]);
  play.Send(*pair[1]);
  SendSingles(4, 1);
  ASSERT_EQ(G().itemArray.size(), 6u);
  play.Send(*pair[2]);
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(G().itemArray.size(), 4u);
  EXPECT_FALSE(G().EndGame);
}

TEST_F(LevelRules, OutOfTimeCountsDownToZeroAndLoses) {
  Begin(3);
  G().time = 3;
  G().StarTimeCountdown();
  const auto seen = WatchLabel(G().txtTimeLeft, 60 * 5);
  EXPECT_EQ(seen, (std::vector<std::string>{"00:03", "00:02", "00:01", "00:00"}));
  EXPECT_EQ(results, (std::vector<LevelResult>{LevelResult::OutOfTime}));
  // The continue adds a minute and lets play go on half a second later.
  G().OnAddMoreTime();
  EXPECT_EQ(G().time, 59);
  f.Frames(20);
  EXPECT_TRUE(G().EndGame);
  f.Frames(15);
  EXPECT_FALSE(G().EndGame);
}

TEST_F(LevelRules, AWinTurnsLeftOverTimeIntoStarsThenRaisesTheLevel) {
  Begin(3);
  G().time = 65;
  const int before = G().currentStarBonus;
  G().OnWinLevel();
  G().OnWinLevel();  // a second win test changes nothing
  const auto seen = WatchLabel(G().txtTimeLeft, 60 * 4);
  EXPECT_TRUE(InOrder(seen, {"00:35", "00:05", "00:00"})) << ::testing::PrintToString(seen);
  EXPECT_EQ(G().currentStarBonus, before + 3);
  EXPECT_EQ(results, (std::vector<LevelResult>{LevelResult::Won}));
  const PlayerData& player = DataController::Instance(*f.runtime).GetPlayerData();
  EXPECT_EQ(player.level, 4);
  EXPECT_EQ(player.ufoCount, 1);
  EXPECT_EQ(player.winCount, 0);
}

TEST_F(LevelRules, PauseHoldsTheCountdownUntilResumed) {
  Begin(3);
  const int at = G().time;
  G().OnPause();
  EXPECT_TRUE(G().EndGame);
  f.Frames(60 * 3);
  EXPECT_EQ(G().time, at);
  G().OnPause();  // refused: the level is not in play
  G().OnResume();
  f.Frames(40);
  EXPECT_FALSE(G().EndGame);
  f.Frames(60 * 2);
  EXPECT_LT(G().time, at);
}

TEST_F(LevelRules, ClearingAFullTrayFliesItsItemsBackIntoTheBox) {
  Begin(2);
  SendSingles(7);
  ASSERT_EQ(results.size(), 1u);
  const int clicks = G().totalItemClick;
  std::vector<ItemTouch*> returned = G().itemArray;
  G().OnClearBoxes();
  EXPECT_EQ(G().totalItemClick, clicks + 7);
  EXPECT_TRUE(G().itemArray.empty());
  ASSERT_TRUE(play.FramesUntil([&] { return !G().EndGame; }, 60 * 5));
  EXPECT_TRUE(std::any_of(returned.begin(), returned.end(), [](const ItemTouch* i) { return i->CanTouch; }));
  f.Frames(60 * 3);
  for (const ItemTouch* item : returned) {
    EXPECT_TRUE(item->CanTouch);
    EXPECT_FALSE(item->Rigid()->IsKinematic());
  }
}

// Every item that shows is in the box list or in the tray list, never in both, and each listed item
// shows: one that went back to the pool is in neither.
void ExpectEveryItemInOnePlace(engine::Runtime& runtime, const GameplayDriver& play) {
  const auto& box = play.Items().itemArray;
  const auto& tray = play.Gameplay().itemArray;
  for (const ItemTouch* item : runtime.FindObjectsOfType<ItemTouch>()) {
    const auto places = std::count(box.begin(), box.end(), item) + std::count(tray.begin(), tray.end(), item);
    EXPECT_EQ(places, 1) << item->Object().Name();
  }
  for (const auto* list : {&box, &tray})
    for (const ItemTouch* item : *list)
      EXPECT_TRUE(item->Object().ActiveInHierarchy()) << item->Object().Name();
}

TEST_F(LevelRules, ItemsClearedFromAFullTrayLeaveWithTheLevelTheyCameFrom) {
  // The next level starts while the cleared items still fly back, or after they landed in the box.
  for (const int framesBeforeNextLevel : {5, 60 * 3}) {
    SCOPED_TRACE(framesBeforeNextLevel);
    Begin(2);
    SendSingles(7);
    ASSERT_EQ(results.size(), 1u);
    G().OnClearBoxes();
    f.Frames(1);
    ExpectEveryItemInOnePlace(*f.runtime, play);
    f.Frames(framesBeforeNextLevel);
    ExpectEveryItemInOnePlace(*f.runtime, play);

    Begin(3);
    ExpectEveryItemInOnePlace(*f.runtime, play);
    EXPECT_EQ(f.runtime->FindObjectsOfType<ItemTouch>().size(), static_cast<std::size_t>(G().totalItemSpawn))
        << "the new level's items only";
    EXPECT_EQ(play.Items().itemArray.size(), static_cast<std::size_t>(G().totalItemClick));
    results.clear();
  }
  // Back in the menu nothing of the level is left out of the pool.
  G().OnMainMenu();
  EXPECT_TRUE(f.runtime->FindObjectsOfType<ItemTouch>().empty());
}

TEST_F(LevelRules, TheClearedItemsCanBeTappedAgainToWinTheLevel) {
  Begin(1);
  SendSingles(7);
  ASSERT_EQ(results, (std::vector<LevelResult>{LevelResult::OutOfBox}));
  results.clear();
  G().OnClearBoxes();
  ASSERT_TRUE(play.FramesUntil([&] { return !G().EndGame; }, 60 * 5));
  f.Frames(60 * 3);
  // The box list holds every item still to tap, the seven returned ones too.
  ASSERT_EQ(play.Items().itemArray.size(), 30u);
  while (results.empty() && !play.KindsInBox().empty()) CollectASet();
  ASSERT_TRUE(play.FramesUntil([&] { return !results.empty(); }, 60 * 10));
  EXPECT_EQ(results.front(), LevelResult::Won);
}

TEST_F(LevelRules, AMergeFlashReusedBeforeItsFirstUseTimesOutIsNotCutShort) {
  Begin(2);
  auto& pool = Torvik::Tools::SmartPool::Instance(*f.runtime);
  CollectASet();  // the flash shows from the merge's frame on and times out 2 s later
  const auto flashes = f.runtime->FindObjectsOfType<Torvik::Tools::AutoDespawnParticle>();
  ASSERT_EQ(flashes.size(), 1u);
  engine::SceneObject& flash = flashes.front()->Object();
  int frames = 0;
  for (; flash.ActiveSelf() && frames < 60; ++frames) f.Frames(1);
  ASSERT_FALSE(flash.ActiveSelf()) << "its particles ran out";
  f.Frames(96 - frames);
  // The same instance, the pool's last returned, flashes again 1.6 s after the merge, for 0.6 s.
  ASSERT_EQ(pool.Spawn(G().fxMerge, glm::vec3(0)), &flash);
  f.Frames(30);  // past the first use's time-out
  EXPECT_TRUE(flash.ActiveSelf()) << "the second flash plays its particles out";
  ASSERT_TRUE(play.FramesUntil([&] { return !flash.ActiveSelf(); }, 60));
}

TEST_F(LevelRules, TheMagnetTakesTenSetsOfAFourteenSetLevel) {
  DataController::Instance(*f.runtime).GetPlayerData().AddBooster(0, 2);
  G().useMagnet = true;
  play.StartLevel(2);
  EXPECT_EQ(G().totalItemSpawn, 42);
  ASSERT_TRUE(play.UntilTouchOpens());
  EXPECT_EQ(G().totalItemSpawn, 12);
  EXPECT_EQ(G().totalItemClick, 12);
  EXPECT_FALSE(G().usingMagnet);
  EXPECT_EQ(DataController::Instance(*f.runtime).GetPlayerData().GetBoosterData(0).qty, 1);
  // The items it took went back to the pool and out of the box list.
  EXPECT_EQ(play.Items().itemArray.size(), 12u);
  ExpectEveryItemInOnePlace(*f.runtime, play);
}

TEST_F(LevelRules, TheMagnetInALevelOfThreeSetsTakesThemAllAndTheLevelEnds) {
  PlayerData& player = DataController::Instance(*f.runtime).GetPlayerData();
  player.level = 0;
  player.tutorialState = 1;  // the first level's size, dropped as later levels are
  G().useMagnet = true;
  G().NewGame();
  ASSERT_TRUE(play.FramesUntil([&] { return !results.empty(); }, 60 * 15));
  EXPECT_EQ(results.front(), LevelResult::Won);
  EXPECT_EQ(G().totalItemSpawn, 0);
  EXPECT_EQ(G().totalItemClick, 0);
  EXPECT_FALSE(G().usingMagnet);
  G().useMagnet = false;
}

TEST_F(LevelRules, TheTimerAddsSixtySecondsOnePerFrameAfterItsIconLands) {
  DataController::Instance(*f.runtime).GetPlayerData().AddBooster(1, 1);
  G().useTime = true;
  play.StartLevel(3);
  ASSERT_TRUE(play.FramesUntil([&] { return G().time > 360; }, 60 * 8));
  EXPECT_EQ(G().time, 361);
  std::vector<int> steps{G().time};
  while (G().EndGame && steps.size() < 100) {
    f.Frames(1);
    steps.push_back(G().time);
  }
  // The count-up ends at 420; the countdown then starts at once.
  EXPECT_EQ(*std::max_element(steps.begin(), steps.end()), 420);
  for (std::size_t i = 1; i + 1 < steps.size(); ++i) EXPECT_EQ(steps[i] - steps[i - 1], 1);
  EXPECT_EQ(DataController::Instance(*f.runtime).GetPlayerData().GetBoosterData(1).qty, 0);
  G().useTime = false;
}

TEST_F(LevelRules, HintFinishesTheTraysFirstKindOrMovesAWholeSet) {
  Begin(2);
  // An empty tray: the box's first kind of three comes in, item by item, and is collected.
  const int first = play.KindsInBox().front();
  ASSERT_TRUE(G().Hint());
  ASSERT_TRUE(play.FramesUntil([&] { return play.BoxItemsOfKind(first).empty() && G().itemArray.empty(); }));
  EXPECT_EQ(G().currentStarBonus, 1);
  // Two of a kind in the tray: the third flies in.
  const int kind = play.KindsInBox().front();
  auto items = play.BoxItemsOfKind(kind);
  play.Send(*items[0]);
  play.Send(*items[1]);
  ASSERT_TRUE(G().Hint());
  ASSERT_TRUE(play.FramesUntil([&] { return G().itemArray.empty(); }));
  EXPECT_TRUE(play.BoxItemsOfKind(kind).empty());
}

TEST_F(LevelRules, EveryObjectMinthCollectionAsksForAnInterstitialFourSecondsLater) {
  // A controller whose one ad source always has an interstitial ready, in place of the splash one.
  f.runtime->Destroy(AdsController::Instance(*f.runtime).Object());
  f.Frames(1);
  engine::SceneObject& ads = f.runtime->CreateObject("AdsController");
  ads.SetActive(false);
  auto& provider = f.runtime->CreateObject("FakeAds", &ads).AddComponent<testing::FakeAdsProvider>();
  provider.interstitialReady = true;
  ads.AddComponent<AdsController>();
  ads.SetActive(true);
  f.Frames(60 * 95);  // past the interstitial interval
  Begin(3);
  G().SetCountObjectAds(18);
  CollectASet();
  EXPECT_EQ(G().CountObjectAds(), 19);
  CollectASet();
  EXPECT_EQ(G().CountObjectAds(), 0);
  f.Frames(60 * 3);
  EXPECT_EQ(provider.interstitialsShown, 0);
  f.Frames(60 * 2);
  EXPECT_EQ(provider.interstitialsShown, 1);
}

}  // namespace
}  // namespace brimlo
