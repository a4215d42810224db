/*
 * Checks where the booster database gets its catalogue and when. The remote config controller
 * synchronises first, and the database then copies the controller's list once and answers lookups
 * by id or name from that copy. The tests cover the built-in list, a remote list that is refused
 * and a remote list that is used. They wait for the synchronisation and then run at least one more
 * frame, in which the copy is made.
 */
#include "game/core/booster_database.h"

#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "game/core/scene_names.h"
#include "game/game_setup.h"
#include "game/services/remote_config/remote_config_fixture.h"
#include "support/test_http_server.h"

namespace brimlo {
namespace {

using testing::RemoteConfigFixture;
using testing::TestHttpServer;
using testing::TestReply;

TEST(BoosterDatabase, TheGameplaySceneGetsTheBuiltInCatalogueAfterTheSplash) {
  RemoteConfigFixture f;
  // No remote address is set, so the built-in list is used.
  f.Run({});
  InstallGame(*f.runtime);
  // The splash takes 180 frames; three more let the gameplay scene open.
  f.Frames(3 * 60 + 3);
  ASSERT_EQ(f.runtime->ActiveScene(), SceneNames::Gameplay);
  ASSERT_NE(f.runtime->FindObject("RemoteConfigController"), nullptr) << "it survives the scene load";
  ASSERT_TRUE(f.FramesUntilSynchronised(RemoteConfigController::Instance(*f.runtime)));
  f.Frames(1);

  const BoosterDatabase& db = BoosterDatabase::Instance(*f.runtime);
  const Booster* hint = db.GetBooster(2);
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->name, "Hint");
  EXPECT_EQ(hint->levelUnlock, 4);
  EXPECT_EQ(hint->price, 100);
  // Neither id exists, and the lookup gives null for both.
  EXPECT_EQ(db.GetBooster(7), nullptr);
  EXPECT_EQ(db.GetBooster(-1), nullptr);
  ASSERT_NE(db.GetBooster("Magnet"), nullptr);
  EXPECT_EQ(db.GetBooster("Magnet")->id, 0);
  EXPECT_EQ(db.GetBooster("magnet"), nullptr) << "names match exactly";
  EXPECT_EQ(db.GetBooster(""), nullptr);
}

// The catalogue is empty until the first synchronisation, and an empty remote list is refused for
// the built-in one.
TEST(BoosterDatabase, WaitsForTheFirstSynchronisationAndAnEmptyRemoteListGivesTheBuiltInOne) {
  TestHttpServer server;
  // The value is a string that itself holds JSON; the test below gives a plain list instead, and
  // both forms are read.
  server.Route("/config.json", TestReply{200, R"({"BoosterData":"[]"})", {}, 0.5});
  RemoteConfigFixture f;
  engine::log::Capture log;
  f.Run({{"remoteConfig", server.Url("/config.json")},
         {"remoteConfigCaFile", server.CertificateFile().string()}});
  const RemoteConfigController& controller = f.AddController();
  BoosterDatabase& db = f.runtime->CreateObject("BoosterDatabase").AddComponent<BoosterDatabase>();
  f.Frames(3);
  // The three frames must end before the reply arrives for this to hold.
  EXPECT_TRUE(db.Boosters().empty()) << "nothing to copy before the synchronisation";
  EXPECT_EQ(db.GetBooster(0), nullptr);
  ASSERT_TRUE(f.FramesUntilSynchronised(controller));
  f.Frames(1);
  EXPECT_EQ(db.Boosters().size(), 4u);
  EXPECT_TRUE(log.Contains("Remote value 'BoosterData' not used: the list holds no booster"));
}

TEST(BoosterDatabase, LoadsOnceFromTheRemoteCatalogue) {
  RemoteConfigFixture f;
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
  // The controller's list now holds the four built-in boosters, so the two entries seen next can
  // only come from the earlier copy.
  EXPECT_EQ(next.boosterData()->size(), 4u);
  EXPECT_EQ(loaded.Boosters().size(), 2u) << "later synchronisations do not reach the copy";
}

}  // namespace
}  // namespace brimlo
