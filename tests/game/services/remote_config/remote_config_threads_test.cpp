// Records are replaced on worker threads while the game thread reads them; run under
// ThreadSanitizer (the tsan preset) this shows the publication is race-free.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "game/services/remote_config/remote_config_fixture.h"
#include "support/test_http_server.h"

namespace brimlo {
namespace {

using testing::RemoteConfigFixture;
using testing::TestHttpServer;
using testing::TestReply;

constexpr const char* kDocument =
    R"({"BoosterData":"[{\"id\":5,\"name\":\"A\"}]","AdsConfig":{"adsTime":7,"objectMin":8,"levelShow":9},)"
    R"("ShopConfig":{"freeCoin":[1,2,3],"watchCoin":4},"TestDevices":["d"],)"
    R"("ChestConfig":{"levelChest":{"coinMin":1,"coinMax":1},"starChest":{"coinMin":1,"coinMax":1}},)"
    R"("PushNotiConfig":{"pushCount":1,"title":["t"],"des":["d"]}})";

// Every record must be whole: all of the remote values, or all of the default's.
void ExpectWholeRecords(const RemoteConfigController& c) {
  const auto level = c.levelData();
  EXPECT_EQ(level->objectMilestone.size(), 15u);
  const auto boosters = c.boosterData();
  EXPECT_TRUE(boosters->empty() || boosters->size() == 4 ||
              (boosters->size() == 1 && boosters->front().id == 5));
  const auto ads = c.adsConfig();
  EXPECT_TRUE((ads->adsTime == 90 && ads->objectMin == 20 && ads->levelShow == 2) ||
              (ads->adsTime == 7 && ads->objectMin == 8 && ads->levelShow == 9));
  const auto shop = c.shopConfig();
  EXPECT_TRUE((shop->freeCoin.size() == 2 && shop->watchCoin == 30) ||
              (shop->freeCoin.size() == 3 && shop->watchCoin == 4));
  const auto chest = c.chestConfig();
  EXPECT_EQ(chest->levelChest.coinMax, chest->starChest.coinMax);
  const auto push = c.pushConfig();
  EXPECT_EQ(push->title.size(), push->des.size());
  EXPECT_LE(c.testDevices()->size(), 1u);
}

TEST(RemoteConfigThreads, TheGameThreadReadsWholeRecordsWhileWorkersReplaceThem) {
  TestHttpServer server;
  server.Route("/config.json", TestReply{200, kDocument, {}, 0.05});
  RemoteConfigFixture f;
  f.Run({{"remoteConfig", server.Url("/config.json")},
         {"remoteConfigCaFile", server.CertificateFile().string()}});
  RemoteConfigController& c = f.AddController();
  // The run's own fetch completes on its worker while the frames read.
  ASSERT_TRUE(f.FramesUntilSynchronised(c, [&] { ExpectWholeRecords(c); }));
  ASSERT_EQ(c.adsConfig()->adsTime, 7);

  std::atomic<bool> done{false};
  std::thread resync([&] {
    for (int i = 1; i <= 300; ++i) c.SyncRemoteData(i % 2 == 0);
    done.store(true);
  });
  do {
    f.Frames(1);
    ExpectWholeRecords(c);
  } while (!done.load());
  resync.join();
  EXPECT_EQ(c.adsConfig()->adsTime, 90) << "the last synchronisation was offline";
}

}  // namespace
}  // namespace brimlo
