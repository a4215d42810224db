/*
 * Follows the player's record from storage through the data controller and back. The record is
 * read when the splash wait ends, repaired where fields are unreadable or out of range, changed
 * through setters that notify listeners, and written when the game pauses or quits. A stored value
 * that could not be taken over as it was is kept under a second key before a save can replace it.
 * Tests that plant a record must do so before start-up. The last tests cover the singleton lookup
 * that hands out the controllers, with one slot for each runtime.
 */
#include "game/core/data_controller.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/log.h"
#include "game/ads/ads_controller.h"
#include "game/core/constants.h"
#include "game/core/scene_names.h"
#include "game/game_setup.h"
#include "support/game_fixture.h"
#include "support/new_player_record.h"
#include "support/prefs_sql.h"

namespace brimlo {
namespace {

using testing::GameFixture;

// Starts the game and runs the splash wait to its end.
DataController& StartUp(GameFixture& f) {
  InstallGame(*f.runtime);
  // The wait is 180 frames at 60 a second; two more let the load and the scene change happen.
  f.Frames(3 * 60 + 2);
  return DataController::Instance(*f.runtime);
}

TEST(StartUp, SplashWaitsThreeGameSecondsThenLoadsAndOpensGameplay) {
  GameFixture f;
  InstallGame(*f.runtime);
  // This is 2.5 s in, so nothing may have been loaded yet. The 32 frames below bring it to 182,
  // just past the three seconds.
  f.Frames(150);
  EXPECT_EQ(f.runtime->ActiveScene(), SceneNames::Splash);
  EXPECT_FALSE(DataController::Instance(*f.runtime).DataLoaded());
  f.Frames(32);
  EXPECT_TRUE(DataController::Instance(*f.runtime).DataLoaded());
  EXPECT_EQ(f.runtime->ActiveScene(), SceneNames::Gameplay);
  EXPECT_NE(f.runtime->FindObject("DataController"), nullptr) << "the controller survives the scene load";
}

TEST(StartUp, FirstStartGivesANewRecord) {
  GameFixture f;
  const PlayerData& d = StartUp(f).GetPlayerData();
  EXPECT_EQ(d.level, 0);
  EXPECT_EQ(d.gold, 0);
  EXPECT_TRUE(d.music && d.vibrate);
  EXPECT_EQ(d.objectUnlocked, 30);
  EXPECT_EQ(d.coinFreeQty, -1);
  EXPECT_TRUE(d.boosterDatas.empty());
  EXPECT_EQ(d.itemSpawnMode, ItemSpawnMode::Normal);
}

TEST(Save, NothingIsStoredBeforeTheRecordIsLoaded) {
  GameFixture f;
  InstallGame(*f.runtime);
  // At 100 of the 180 frames the splash is still waiting. A save now would overwrite the player's
  // stored record with an empty one that was never filled from it.
  f.Frames(100);
  f.runtime->SetApplicationPaused(true);
  f.runtime->Quit();
  EXPECT_FALSE(f.Prefs().HasKey(Constants::PP_PLAYER_DATA));
}

TEST(Save, BackgroundAndQuitStoreTheRecordInItsFixedFormat) {
  GameFixture f;
  DataController& data = StartUp(f);
  f.runtime->SetApplicationPaused(false);
  EXPECT_FALSE(f.Prefs().HasKey(Constants::PP_PLAYER_DATA)) << "coming back does not save";
  f.runtime->SetApplicationPaused(true);
  EXPECT_EQ(f.Prefs().GetString(Constants::PP_PLAYER_DATA, ""), testing::kNewPlayerRecord);
  // Changed after the first save, so finding these values below proves that quitting writes again.
  data.SetGold(250);
  data.GetPlayerData().AddBooster(2, 3);
  f.runtime->Quit();
  EXPECT_NE(f.Prefs().GetString(Constants::PP_PLAYER_DATA, "").find(R"("gold":250,)"), std::string::npos);
  EXPECT_NE(f.Prefs().GetString(Constants::PP_PLAYER_DATA, "").find(R"("boosterDatas":[{"id":2,"qty":3}])"),
            std::string::npos);
}

TEST(Load, StoredRecordsAreReadLeniently) {
  // A record in, and what the game must hold after loading it.
  struct Case {
    const char* name;
    const char* stored;
    int level;
    int objectUnlocked;
    int ufoCount;
  };
  // The third case also exceeds a bound: a UFO count of 7 is stored as 3. In the last, two packs
  // of eight on top of the first 30 kinds make 46.
  const Case cases[] = {
      {"unknown key ignored", R"({"level":1,"futureField":"x"})", 1, 30, 0},
      {"missing objectUnlocked keeps 30", R"({"gold":5})", 0, 30, 0},
      {"other letter case", R"({"LEVEL":4,"ObjectUnlocked":46,"UFOCOUNT":7})", 4, 46, 3},
      // Quitting before a won level's pack was shown left such records: the packs of levels 2
      // and 5 make 46 kinds at level index 7.
      {"kinds lagging behind the level raised", R"({"level":7,"objectUnlocked":30})", 7, 46, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFixture f;
    f.Prefs().SetString(Constants::PP_PLAYER_DATA, c.stored);
    DataController& data = StartUp(f);
    EXPECT_EQ(data.Level(), c.level);
    EXPECT_EQ(data.GetPlayerData().objectUnlocked, c.objectUnlocked);
    EXPECT_EQ(data.UfoCount(), c.ufoCount);
  }
}

std::vector<std::string> AsideKeys(GameFixture& f) {
  std::vector<std::string> aside;
  for (const std::string& key : f.Prefs().Keys())
    if (key.starts_with("PP_PLAYER_DATA.damaged-")) aside.push_back(key);
  return aside;
}

// How many keys the stored record was kept aside under, each holding exactly what "expected" holds.
int KeptAsideAs(GameFixture& f, const std::string& expected) {
  int kept = 0;
  // Read from the database file itself, so the stored type is compared along with the value: an
  // int kept aside as a string would not match.
  for (const std::string& key : AsideKeys(f))
    if (testing::SameStoredValue(f.dir.path() / "prefs.db", key, expected)) ++kept;
  return kept;
}

// Stores the record's value behind the game's back, with a reference copy under "expected".
void StoreRaw(GameFixture& f, const std::string& typeAndValue) {
  // The argument is spliced in as SQL, so it may be an expression as well as a literal. It has to
  // run before start-up, which reads the record.
  testing::RunSql(
      f.dir.path() / "prefs.db",
      "INSERT INTO prefs VALUES('PP_PLAYER_DATA', " + typeAndValue + "); " +
          "INSERT INTO prefs SELECT 'expected', type, value FROM prefs WHERE key = 'PP_PLAYER_DATA'");
}

TEST(Load, AnUnreadableRecordIsKeptAsideExactlyAsStoredAndANewOneStarts) {
  // Each second part is a type and a value in SQL. The last one builds its text in the database:
  // 600,000 zero bytes written as hex are 1,200,000 characters, past 1 MB.
  const std::pair<const char*, std::string> cases[] = {
      {"cut short", R"('string', '{"level":3,"gold":')"},
      {"a list", "'string', '[1,2]'"},
      {"stored as an int", "'int', 25"},
      {"stored as a float", "'float', 2.5"},
      {"over 1 MB", R"('string', '{"level":3,"pad":"' || hex(zeroblob(600000)) || '"}')"},
  };
  for (const auto& [name, typeAndValue] : cases) {
    SCOPED_TRACE(name);
    GameFixture f;
    StoreRaw(f, typeAndValue);
    // Must exist before start-up, because the message is logged while the record loads.
    engine::log::Capture capture;
    DataController& data = StartUp(f);
    EXPECT_TRUE(data.DataLoaded());
    EXPECT_EQ(data.Level(), 0);
    EXPECT_TRUE(capture.Contains("could not be read; a new record starts; the stored value is kept as"));
    EXPECT_EQ(KeptAsideAs(f, "expected"), 1);
  }
}

TEST(Load, AFieldThatCannotBeReadKeepsItsNewValueAndEveryOtherFieldIsKept) {
  // The unread field is named on its own because the log must mention it while its neighbours load
  // as usual.
  struct Case {
    const char* name;
    const char* stored;
    const char* unreadField;
    std::function<void(PlayerData&)> expect;  // what the record holds beyond level 25
  };
  // Every case puts good fields beside the bad one, and these must survive. The bad booster entry
  // stands between two good ones, so that dropping it must not end the list early. The last gold
  // value is one more than an int32 can hold.
  const Case cases[] = {
      {"a float in an int field", R"({"level":25,"gold":900,"star":700,"stamina":1.5})", "stamina",
       [](PlayerData& d) {
         d.gold = 900;
         d.star = 700;
       }},
      {"a string for a bool", R"({"level":25,"music":"off","vibrate":false,"gold":3})", "music",
       [](PlayerData& d) {
         d.vibrate = false;
         d.gold = 3;
       }},
      {"a wrong-typed booster entry",
       R"({"level":25,"boosterDatas":[{"id":2,"qty":4},{"id":3,"qty":"9"},{"id":1,"qty":6}],"star":5})",
       "boosterDatas[1]",
       [](PlayerData& d) {
         d.AddBooster(2, 4);
         d.AddBooster(1, 6);
         d.star = 5;
       }},
      {"a value beyond int32", R"({"level":25,"gold":2147483648,"star":700})", "gold",
       [](PlayerData& d) { d.star = 700; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFixture f;
    f.Prefs().SetString(Constants::PP_PLAYER_DATA, c.stored);
    // The same text under a second key is what the value kept aside is compared with.
    f.Prefs().SetString("expected", c.stored);
    engine::log::Capture capture;
    PlayerData& d = StartUp(f).GetPlayerData();
    // Starts from a new player's values and gets only the readable fields, so the unread one is
    // expected at its default.
    PlayerData expected;
    expected.level = 25;
    c.expect(expected);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((std::array{d.level, d.gold, d.star, d.stamina}),
              (std::array{expected.level, expected.gold, expected.star, expected.stamina}));
    EXPECT_EQ((std::array{d.music, d.vibrate}), (std::array{expected.music, expected.vibrate}));
    // Looking up an id without an entry gives quantity 0, so the dropped entry for id 3 compares
    // as 0 with 0.
    for (int32_t id = 0; id < 4; ++id)
      EXPECT_EQ(d.GetBoosterData(id).qty, expected.GetBoosterData(id).qty) << id;
    // The closing quote is left off, so a message that names a part of the field, such as its
    // quantity, matches as well.
    EXPECT_TRUE(capture.Contains(std::string("'") + c.unreadField)) << c.unreadField;
    EXPECT_EQ(KeptAsideAs(f, "expected"), 1) << "the value the next save replaces is kept";
  }
}

TEST(Load, NumbersOutOfRangeAreBroughtWithinTheirBounds) {
  GameFixture f;
  // Each number here fits an int32, so the fields can be read; it is the game's own limits that
  // they exceed. The last booster quantity, -1, is allowed.
  const char* stored =
      R"({"level":2147483647,"gold":-5,"star":2000000000,"objectMilestone":-3,"timeMilestone":99999999,)"
      R"("loseCount":40,"boosterDatas":[{"id":1,"qty":123456},{"id":2,"qty":-20000},{"id":3,"qty":-1}]})";
  f.Prefs().SetString(Constants::PP_PLAYER_DATA, stored);
  f.Prefs().SetString("expected", stored);
  engine::log::Capture capture;
  const PlayerData& d = StartUp(f).GetPlayerData();
  using L = PlayerLimits;
  EXPECT_EQ((std::array{d.level, d.gold, d.star, d.objectMilestone, d.timeMilestone, d.loseCount}),
            (std::array{L::kMaxLevel, 0, L::kMaxStar, 0, L::kMaxMilestone, L::kMaxLoseCount}));
  // Guards the indexing below, which relies on the entries keeping their stored order.
  ASSERT_GE(d.boosterDatas.size(), 3u);
  // Quantities are bounded on both sides, so -20000 rises to the negative limit while -1 stays as
  // it is.
  EXPECT_EQ((std::array{d.boosterDatas[0].qty, d.boosterDatas[1].qty, d.boosterDatas[2].qty}),
            (std::array{L::kMaxBoosterQty, -L::kMaxBoosterQty, -1}));
  for (const char* field :
       {"'level' is 2147483647", "'gold' is -5", "'star'", "'objectMilestone'", "'timeMilestone'",
        "'loseCount'", "'boosterDatas[0].qty'", "'boosterDatas[1].qty'"})
    EXPECT_TRUE(capture.Contains(field)) << field;
  // A value within bounds must not be reported as changed.
  EXPECT_FALSE(capture.Contains("'boosterDatas[2].qty'"));
  EXPECT_EQ(KeptAsideAs(f, "expected"), 1);
}

TEST(Load, ARecordReadWholeAndInRangeIsNotKeptAside) {
  GameFixture f;
  // The level stands exactly on its limit, which still counts as in range, so nothing is repaired
  // and no copy is made.
  f.Prefs().SetString(Constants::PP_PLAYER_DATA, R"({"level":1000000,"gold":1000000000})");
  EXPECT_EQ(StartUp(f).Level(), PlayerLimits::kMaxLevel);
  EXPECT_TRUE(AsideKeys(f).empty());
}

TEST(DataController, RewardsStopAtTheirBoundsAndNegativeRewardsAddNothing) {
  GameFixture f;
  DataController& data = StartUp(f);
  int goldChanges = 0;
  data.OnGoldChange.Add([&] { ++goldChanges; });
  data.SetGold(PlayerLimits::kMaxGold - 10);
  // Adding this to a balance near the limit would overflow an int32, so the result shows that the
  // sum is bounded without wrapping round.
  data.EarnGold(std::numeric_limits<int32_t>::max());
  EXPECT_EQ(data.Gold(), PlayerLimits::kMaxGold);
  data.EarnGold(-500);
  EXPECT_EQ(data.Gold(), PlayerLimits::kMaxGold);
  // One from the setter and two from the rewards, including the negative one that changed nothing.
  EXPECT_EQ(goldChanges, 3) << "every reward notifies";
  data.SetStar(5);
  // The most negative int32 has no positive counterpart, so it is the hardest value to turn away.
  data.EarnStar(std::numeric_limits<int32_t>::min());
  EXPECT_EQ(data.Star(), 5);
  data.EarnStar(PlayerLimits::kMaxStar);
  EXPECT_EQ(data.Star(), PlayerLimits::kMaxStar);
}

TEST(DataController, PropertiesStoreThenNotify) {
  GameFixture f;
  DataController& data = StartUp(f);
  // No setter leaves -1 behind, so a listener that was never called shows up as -1.
  int level = -1, gold = -1, star = -1, ufo = -1;
  // Listeners get no argument and read the value back, so they would see the old one if the notice
  // came before the store.
  data.OnLevelChange.Add([&] { level = data.Level(); });
  data.OnGoldChange.Add([&] { gold = data.Gold(); });
  data.OnStarChange.Add([&] { star = data.Star(); });
  data.OnUfoCountChange.Add([&] { ufo = data.GetPlayerData().ufoCount; });
  data.SetLevel(4);
  data.SetGold(120);
  data.SetStar(999);
  EXPECT_EQ((std::array{level, gold, star}), (std::array{4, 120, 999}));
  // Pairs of the value set and the value kept: the count stays between 0 and 3.
  for (auto [set, stored] : {std::pair{5, 3}, {-1, 0}, {2, 2}}) {
    data.SetUfoCount(set);
    EXPECT_EQ(ufo, stored);
  }
}

TEST(PlayerData, BoosterLookupsCreateEntriesThatAreStored) {
  PlayerData d;
  // Asking is enough to create an entry for id 3, which is why it comes first in the list below
  // although its quantity was 0.
  EXPECT_EQ(d.GetBoosterData(3).qty, 0);
  d.AddBooster(3, -1);
  EXPECT_EQ(d.GetBoosterData(3).qty, -1);
  // The lookup returns a reference into the record, so writing through it changes what gets saved.
  d.GetBoosterData(1).qty = 5;
  ASSERT_EQ(d.boosterDatas.size(), 2u);
  EXPECT_EQ(d.boosterDatas[0].id, 3);
  EXPECT_EQ(d.boosterDatas[1].qty, 5);
}

TEST(PlayerData, BoosterQuantitiesStopAtTheirBounds) {
  PlayerData d;
  const int32_t max = PlayerLimits::kMaxBoosterQty;
  d.AddBooster(0, std::numeric_limits<int32_t>::max());
  // The lower limit mirrors the upper one, so this ends at minus the maximum.
  d.AddBooster(1, std::numeric_limits<int32_t>::min());
  d.GetBoosterData(2).qty = max - 1;
  // One below the limit plus 5 stops at the limit.
  d.EarnBooster(2, 5);
  d.EarnBooster(3, -4);
  // Set back to 0 so that the result depends only on the next call. Adding may go below zero,
  // while earning, as the last lines show, ignores negative amounts.
  d.GetBoosterData(3).qty = 0;
  d.AddBooster(3, -1);
  EXPECT_EQ((std::array{d.GetBoosterData(0).qty, d.GetBoosterData(1).qty, d.GetBoosterData(2).qty,
                        d.GetBoosterData(3).qty}),
            (std::array{max, -max, max, -1}));
  d.EarnBooster(3, -4);
  EXPECT_EQ(d.GetBoosterData(3).qty, -1) << "a negative reward takes nothing away";
}

struct Probe : Torvik::Tools::Singleton<Probe> {};

TEST(Singleton, InstanceFindsCreatesAndFollowsTheNewestInstance) {
  engine::Application runtime;
  // Nothing holds the slot yet, so the lookup makes an object named after the type.
  Probe& created = Probe::Instance(runtime);
  EXPECT_EQ(created.Object().Name(), "Probe");
  // Adding a component by hand takes the slot over from the one made earlier.
  Probe& second = runtime.CreateObject("later").AddComponent<Probe>();
  EXPECT_EQ(&Probe::Instance(runtime), &second);
  EXPECT_TRUE(created.Object().ActiveSelf()) << "the first instance stays alive";
  runtime.Destroy(second.Object());
  // A frame passes after the destroy, so the next lookup must not return the object that is gone.
  // It finds the first instance and makes no third.
  runtime.Frame(1.0 / 60);
  EXPECT_EQ(&Probe::Instance(runtime), &created)
      << "a destroyed instance is replaced by one found in the scene";
}

TEST(Singleton, ExistingIsTheSlotHolderOfThatRuntimeOnly) {
  engine::Application runtime;
  engine::Application other;
  // Unlike the plain lookup, this one may return null and leaves the scene unchanged.
  EXPECT_EQ(Probe::Existing(runtime), nullptr) << "makes none";
  Probe& probe = Probe::Instance(runtime);
  EXPECT_EQ(Probe::Existing(runtime), &probe);
  EXPECT_EQ(Probe::Existing(other), nullptr) << "another runtime's instance is never this one's";
  // Asking the other runtime must not have created an instance there, even an inactive one.
  EXPECT_TRUE(other.FindObjectsOfType<Probe>(true).empty());
}

// Two games alive at once, as tests run them: each runtime is handed its own controllers, however the
// lookups interleave, and the later game's ad controller does not give way to the earlier one's.
TEST(Singleton, TwoLiveRuntimesEachGetTheirOwnControllers) {
  // Both live to the end of the test, so neither runtime's slot is freed by the other going away.
  GameFixture first, second;
  StartUp(first).SetLevel(4);
  StartUp(second).SetLevel(9);
  // The second round asks for the first game after the second has been served; one slot shared by
  // both would return the wrong controller here.
  for (int round = 0; round < 2; ++round) {
    DataController& a = DataController::Instance(*first.runtime);
    DataController& b = DataController::Instance(*second.runtime);
    EXPECT_EQ(&a.GetRuntime(), first.runtime.get());
    EXPECT_EQ(&b.GetRuntime(), second.runtime.get());
    EXPECT_EQ(a.Level(), 4);
    EXPECT_EQ(b.Level(), 9);
  }
  for (GameFixture* game : {&first, &second}) {
    EXPECT_EQ(game->runtime->FindObjectsOfType<DataController>().size(), 1u) << "none made on the side";
    const AdsController& ads = AdsController::Instance(*game->runtime);
    EXPECT_EQ(&ads.GetRuntime(), game->runtime.get());
    // A controller made on demand by the lookup would have no children, so this tells the splash's
    // own from a substitute.
    EXPECT_FALSE(ads.Object().Children().empty()) << "the splash's controller with its providers";
  }
}

}  // namespace
}  // namespace brimlo
