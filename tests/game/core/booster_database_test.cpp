#include "game/core/booster_database.h"

#include <gtest/gtest.h>

#include "game/content/scene_names.h"
#include "game/game_setup.h"
#include "game/services/remote_config/remote_config_fixture.h"

namespace brimlo {
namespace {

using testing::RemoteConfigFixture;

TEST(BoosterDatabase, TheGameplaySceneGetsTheBuiltInCatalogueAfterTheSplash) {
  RemoteConfigFixture f;
  f.Run({});
  InstallGame(*f.runtime);
  f.Frames(3 * 60 + 3);
  ASSERT_EQ(f.runtime->ActiveScene(), SceneNames::Gameplay);
  ASSERT_NE(f.runtime->FindObject("RemoteConfigController"), nullptr) << "it survives the scene load";
  ASSERT_TRUE(f.FramesUntilSynchronised(RemoteConfigController::Instance()));
  f.Frames(1);

  const BoosterDatabase& db = BoosterDatabase::Instance();
  const Booster* hint = db.GetBooster(2);
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->name, "Hint");
  EXPECT_EQ(hint->levelUnlock, 4);
  EXPECT_EQ(hint->price, 100);
  EXPECT_EQ(db.GetBooster(7), nullptr);
  EXPECT_EQ(db.GetBooster(-1), nullptr);
  ASSERT_NE(db.GetBooster("Magnet"), nullptr);
  EXPECT_EQ(db.GetBooster("Magnet")->id, 0);
  EXPECT_EQ(db.GetBooster("magnet"), nullptr) << "names match exactly";
  EXPECT_EQ(db.GetBooster(""), nullptr);
}

TEST(BoosterDatabase, LoadsOnceFromTheFirstNonEmptyRemoteCatalogue) {
  RemoteConfigFixture f;
  const std::string empty = f.WriteFile("empty.json", R"({"BoosterData":"[]"})");
  f.Synchronised({{"remoteConfig", empty}});
  BoosterDatabase& db = f.runtime->CreateObject("BoosterDatabase").AddComponent<BoosterDatabase>();
  f.Frames(5);
  EXPECT_TRUE(db.Boosters().empty()) << "an empty remote list keeps it waiting";
  EXPECT_EQ(db.GetBooster(0), nullptr);

  const std::string twins =
      f.WriteFile("twins.json", R"({"BoosterData":[{"id":1,"name":"First"},{"id":1,"name":"Second"}]})");
  RemoteConfigController& next = f.Synchronised({{"remoteConfig", twins}});
  BoosterDatabase& loaded = f.runtime->CreateObject("BoosterDatabase").AddComponent<BoosterDatabase>();
  f.Frames(2);
  ASSERT_EQ(loaded.Boosters().size(), 2u);
  EXPECT_EQ(loaded.GetBooster(1)->name, "First") << "the first of two with one id";
  EXPECT_EQ(loaded.GetBooster("Second")->id, 1);

  next.SyncRemoteData(true);
  f.Frames(2);
  EXPECT_EQ(next.boosterData()->size(), 4u);
  EXPECT_EQ(loaded.Boosters().size(), 2u) << "later synchronisations do not reach the copy";
}

}  // namespace
}  // namespace brimlo
