#include "game/core/data_controller.h"

#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "game/content/scene_names.h"
#include "game/core/constants.h"
#include "game/game_setup.h"
#include "support/game_fixture.h"
#include "support/new_player_record.h"

namespace brimlo {
namespace {

using testing::GameFixture;

// Starts the game and runs the splash wait to its end.
DataController& StartUp(GameFixture& f) {
  InstallGame(*f.runtime);
  f.Frames(3 * 60 + 2);
  return DataController::Instance();
}

TEST(StartUp, SplashWaitsThreeGameSecondsThenLoadsAndOpensGameplay) {
  GameFixture f;
  InstallGame(*f.runtime);
  f.Frames(150);
  EXPECT_EQ(f.runtime->ActiveScene(), SceneNames::Splash);
  EXPECT_FALSE(DataController::Instance().DataLoaded());
  f.Frames(32);
  EXPECT_TRUE(DataController::Instance().DataLoaded());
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
  data.SetGold(250);
  data.GetPlayerData().AddBooster(2, 3);
  f.runtime->Quit();
  EXPECT_NE(f.Prefs().GetString(Constants::PP_PLAYER_DATA, "").find(R"("gold":250,)"), std::string::npos);
  EXPECT_NE(f.Prefs().GetString(Constants::PP_PLAYER_DATA, "").find(R"("boosterDatas":[{"id":2,"qty":3}])"),
            std::string::npos);
}

TEST(Load, StoredRecordsAreReadLeniently) {
  struct Case {
    const char* name;
    const char* stored;
    int level;
    int objectUnlocked;
    int ufoCount;
  };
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

TEST(Load, ADamagedRecordIsKeptAsideAndANewOneStarts) {
  for (const char* damaged : {R"({"level":3,"gold":)", R"({"level":2.5})", "[1,2]"}) {
    SCOPED_TRACE(damaged);
    GameFixture f;
    f.Prefs().SetString(Constants::PP_PLAYER_DATA, damaged);
    engine::log::Capture capture;
    DataController& data = StartUp(f);
    EXPECT_TRUE(data.DataLoaded());
    EXPECT_EQ(data.Level(), 0);
    EXPECT_TRUE(capture.Contains("could not be read"));
    int kept = 0;
    for (const std::string& key : f.Prefs().Keys())
      if (key.starts_with("PP_PLAYER_DATA.damaged-") && f.Prefs().GetString(key, "") == damaged) ++kept;
    EXPECT_EQ(kept, 1);
  }
}

TEST(DataController, PropertiesStoreThenNotify) {
  GameFixture f;
  DataController& data = StartUp(f);
  int level = -1, gold = -1, star = -1, ufo = -1;
  data.OnLevelChange.Add([&] { level = data.Level(); });
  data.OnGoldChange.Add([&] { gold = data.Gold(); });
  data.OnStarChange.Add([&] { star = data.Star(); });
  data.OnUfoCountChange.Add([&] { ufo = data.GetPlayerData().ufoCount; });
  data.SetLevel(4);
  data.SetGold(120);
  data.SetStar(999);
  EXPECT_EQ((std::array{level, gold, star}), (std::array{4, 120, 999}));
  for (auto [set, stored] : {std::pair{5, 3}, {-1, 0}, {2, 2}}) {
    data.SetUfoCount(set);
    EXPECT_EQ(ufo, stored);
  }
}

TEST(PlayerData, BoosterLookupsCreateEntriesThatAreStored) {
  PlayerData d;
  EXPECT_EQ(d.GetBoosterData(3).qty, 0);
  d.AddBooster(3, -1);
  EXPECT_EQ(d.GetBoosterData(3).qty, -1);
  d.GetBoosterData(1).qty = 5;
  ASSERT_EQ(d.boosterDatas.size(), 2u);
  EXPECT_EQ(d.boosterDatas[0].id, 3);
  EXPECT_EQ(d.boosterDatas[1].qty, 5);
}

struct Probe : Torvik::Tools::Singleton<Probe> {};

TEST(Singleton, InstanceFindsCreatesAndFollowsTheNewestInstance) {
  engine::Runtime runtime;
  Probe& created = Probe::Instance();
  EXPECT_EQ(created.Object().Name(), "Probe");
  Probe& second = runtime.CreateObject("later").AddComponent<Probe>();
  EXPECT_EQ(&Probe::Instance(), &second);
  EXPECT_TRUE(created.Object().ActiveSelf()) << "the first instance stays alive";
  runtime.Destroy(second.Object());
  runtime.Frame(1.0 / 60);
  EXPECT_EQ(&Probe::Instance(), &created) << "a destroyed instance is replaced by one found in the scene";
}

}  // namespace
}  // namespace brimlo
