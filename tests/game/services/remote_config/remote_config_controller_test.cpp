/*
 * Runs the remote configuration controller against a local HTTPS server, a file or no source, and
 * checks which records it then hands out. The fixture starts a run with the given settings and
 * waits for the synchronisation; the tests read the records and the captured log. A record is
 * taken or refused as a whole: a usable remote value replaces it, and an unusable one leaves the
 * built-in default for that key alone. A log capture has to exist before the run starts, or the
 * lines of the fetch are missed.
 */
#include "game/services/remote_config/remote_config_controller.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <tuple>

#include "engine/platform/log.h"
#include "game/core/constants.h"
#include "game/services/remote_config/remote_config_fixture.h"
#include "support/test_http_server.h"

namespace brimlo {
namespace {

using nlohmann::json;
using testing::RemoteConfigFixture;
using testing::TestHttpServer;
using testing::TestReply;

constexpr const char* kPath = "/config.json";

// Remote values for every key, given in each of the forms a document may use: a string holding the
// record's JSON text, or the record itself as a JSON value.
json RemoteDocument() {
  // Starts from the default tables, since a level record is refused unless its lists fit together.
  // The last level has 60 sets, which must occur among the set steps, so 60 stays in the new list.
  json level = json::parse(Constants::STR_LEVEL_DATA);
  level["objectMilestone"] = {60, 61, 62};
  level["timeMilestone"] = {7, 8};
  // PushNotiConfig allows just day 6, a Saturday, and so gets by with weekend texts. Allowing a
  // weekday as well would have it refused for want of a title.
  return {
      {"LevelData", level.dump()},
      {"BoosterData", json::array({{{"id", 0}, {"name", "Magnet"}, {"levelUnlock", 1}, {"price", 5}}})},
      {"AdsConfig", R"({"adsTime":7,"objectMin":8,"levelShow":9})"},
      // Written by hand, with a raw line break inside a string.
      {"PushNotiConfig",
       "{\"pushCount\":1,\"pushDays\":[6],\"pushTime\":8.25,\"titleWeekend\":[\"w\"],"
       "\"desWeekend\":[\"one\ntwo\"]}"},
      {"ShopConfig", R"({"FREECOIN":[1],"watchCoin":2,"unknown":true})"},
      {"ChestConfig", {{"levelChest", {{"coinMin", 1}, {"coinMax", 2}}}}},
      {"TestDevices", R"(["device-1","device-2"])"},
  };
}

// The client does not accept the server's certificate by itself; without the second setting the
// connection fails and the defaults stay.
RemoteConfigFixture::Overrides Trusting(const TestHttpServer& server) {
  return {{"remoteConfig", server.Url(kPath)}, {"remoteConfigCaFile", server.CertificateFile().string()}};
}

TEST(RemoteConfig, RemoteValuesReplaceEveryDefault) {
  TestHttpServer server;
  server.Route(kPath, TestReply{200, RemoteDocument().dump()});
  RemoteConfigFixture f;
  engine::log::Capture log;
  const RemoteConfigController& c = f.Synchronised(Trusting(server));

  EXPECT_EQ(c.levelData()->objectMilestone, (std::vector<int32_t>{60, 61, 62}));
  ASSERT_EQ(c.boosterData()->size(), 1u);
  EXPECT_EQ(c.boosterData()->front().price, 5);
  const auto ads = c.adsConfig();
  EXPECT_EQ(std::tie(ads->adsTime, ads->objectMin, ads->levelShow), std::make_tuple(7, 8, 9));
  const auto push = c.pushConfig();
  EXPECT_EQ(push->pushCount, 1);
  EXPECT_EQ(push->pushDays, (std::vector<int32_t>{6}));
  EXPECT_FLOAT_EQ(push->pushTime, 8.25f);
  EXPECT_EQ(push->desWeekend, (std::vector<std::string>{"one\ntwo"}));
  EXPECT_TRUE(push->title.empty()) << "missing keys are empty, not the default's";
  EXPECT_EQ(push->pushTimeWeekend, 0.0f);
  EXPECT_EQ(c.shopConfig()->freeCoin, (std::vector<int32_t>{1})) << "keys match whatever their case";
  EXPECT_EQ(c.shopConfig()->watchCoin, 2);
  EXPECT_EQ(c.chestConfig()->levelChest.coinMax, 2);
  // A key missing from a chest, or a whole chest missing, reads as zeros and not as the default's
  // values.
  EXPECT_EQ(c.chestConfig()->levelChest.chanceBooster2, 0);
  EXPECT_EQ(c.chestConfig()->starChest.coinMax, 0);
  EXPECT_EQ(*c.testDevices(), (std::vector<std::string>{"device-1", "device-2"}));

  EXPECT_TRUE(log.Contains("Fetching data..."));
  EXPECT_TRUE(log.Contains("Fetching data...FetchComplete"));
  EXPECT_TRUE(log.Contains("Fetch completed successfully!"));
  // The text breaks off at 20, so the rest of the time does not have to be known.
  EXPECT_TRUE(log.Contains("Remote data loaded and ready (last fetch time 20"));
  EXPECT_FALSE(log.Contains("Cannot deserialize"));
  EXPECT_EQ(server.Requests(kPath), 1) << "one fetch per run";
}

// Each case puts one unusable value into an otherwise good document and runs a whole
// synchronisation. The log has to name the refused key, that record has to be the default, and the
// other records have to keep their remote values.
TEST(RemoteConfig, AnUnusableValueFallsBackToItsDefaultAlone) {
  json tooShort = json::parse(Constants::STR_LEVEL_DATA);
  // Leaves 29 times where the 30 levels need one each.
  tooShort["time"].erase(tooShort["time"].begin());
  json emptyMilestones = json::parse(Constants::STR_LEVEL_DATA);
  emptyMilestones["timeMilestone"] = json::array();
  json lastSetsNoStep = json::parse(Constants::STR_LEVEL_DATA);
  // The last level's sets and time must occur among the steps. The default steps hold no 61, and
  // the next table does the same with a time of 8.
  lastSetsNoStep["objectSetQty"].back() = 61;
  json lastTimeNoStep = json::parse(Constants::STR_LEVEL_DATA);
  lastTimeNoStep["time"].back() = 8;
  json negative = json::parse(Constants::STR_LEVEL_DATA);
  negative["objectAddQty"][3] = -1;
  json noSets = json::parse(Constants::STR_LEVEL_DATA);
  noSets["objectSetQty"][12] = 0;
  json firstOfFour = json::parse(Constants::STR_LEVEL_DATA);
  firstOfFour["objectSetQty"][0] = 4;
  json moreSetsThanKinds = json::parse(Constants::STR_LEVEL_DATA);
  // A new player has 30 kinds at level 1, one fewer than these sets need.
  moreSetsThanKinds["objectSetQty"][1] = 31;

  using Check = std::function<void(const RemoteConfigController&)>;
  // RemoteDocument has 3 set steps, so 15 points to the default. The altered tables are made from
  // the default and can keep both sizes; for those the log lines tell that the value was refused.
  const Check levelIsDefault = [](const RemoteConfigController& c) {
    EXPECT_EQ(c.levelData()->objectMilestone.size(), 15u);
    EXPECT_EQ(c.levelData()->time.size(), 30u);
  };
  const Check adsIsDefault = [](const RemoteConfigController& c) { EXPECT_EQ(c.adsConfig()->adsTime, 90); };
  const Check shopIsDefault = [](const RemoteConfigController& c) {
    EXPECT_EQ(c.shopConfig()->watchCoin, 30);
    EXPECT_EQ(c.shopConfig()->freeCoin, (std::vector<int32_t>{40, 50}));
  };
  // Both chests are looked at, because a fault in starChest alone puts levelChest back to its
  // default too.
  const Check chestIsDefault = [](const RemoteConfigController& c) {
    EXPECT_EQ(c.chestConfig()->levelChest.coinMax, 30);
    EXPECT_EQ(c.chestConfig()->starChest.coinMax, 30);
  };
  const Check boostersAreDefault = [](const RemoteConfigController& c) {
    ASSERT_EQ(c.boosterData()->size(), 4u);
    EXPECT_EQ(c.boosterData()->at(2).price, 100);
  };
  const Check pushIsDefault = [](const RemoteConfigController& c) {
    EXPECT_FLOAT_EQ(c.pushConfig()->pushTime, 17.5f);
    EXPECT_EQ(c.pushConfig()->pushCount, 3);
  };
  // The value is text in some cases and a JSON value in others. A JSON null reaches the reader as
  // the text "null" and is refused like "[1]", since neither is an object. 2147483647 is a valid
  // integer, yet out of bounds for coins.
  struct Case {
    const char* key;
    json value;
    const char* typeName;
    Check isDefault;
  } cases[] = {
      {"AdsConfig", "", "AdsConfigRemote", adsIsDefault},
      {"AdsConfig", "not json", "AdsConfigRemote", adsIsDefault},
      {"AdsConfig", R"({"adsTime":1.5})", "AdsConfigRemote", adsIsDefault},
      {"AdsConfig", R"({"adsTime":"7"})", "AdsConfigRemote", adsIsDefault},
      {"AdsConfig", "[1]", "AdsConfigRemote", adsIsDefault},
      {"AdsConfig", nullptr, "AdsConfigRemote", adsIsDefault},
      {"ChestConfig", R"({"levelChest":5})", "ChestConfigRemote",
       [](const RemoteConfigController& c) { EXPECT_EQ(c.chestConfig()->levelChest.coinMax, 30); }},
      {"BoosterData", R"({"id":1})", "List<Booster>", boostersAreDefault},
      {"BoosterData", "[]", "List<Booster>", boostersAreDefault},
      {"BoosterData", R"([{"id":2,"price":-100}])", "List<Booster>", boostersAreDefault},
      {"ChestConfig", R"({"starChest":{"coinMin":2147483647,"coinMax":2147483647}})", "ChestConfigRemote",
       chestIsDefault},
      {"ShopConfig", R"({"freeCoin":[2147483647],"watchCoin":30})", "ShopConfigRemote", shopIsDefault},
      {"ShopConfig", R"({"freeCoin":[40],"watchCoin":-30})", "ShopConfigRemote", shopIsDefault},
      {"PushNotiConfig", R"({"pushCount":1,"pushDays":[1],"pushTime":25,"title":["a"],"des":["b"]})",
       "PushNotiConfigRemote", pushIsDefault},
      {"TestDevices", "[1,2]", "List<string>",
       [](const RemoteConfigController& c) { EXPECT_TRUE(c.testDevices()->empty()); }},
      {"LevelData", tooShort, "LevelData", levelIsDefault},
      {"LevelData", emptyMilestones, "LevelData", levelIsDefault},
      {"LevelData", lastSetsNoStep, "LevelData", levelIsDefault},
      {"LevelData", lastTimeNoStep, "LevelData", levelIsDefault},
      {"LevelData", negative, "LevelData", levelIsDefault},
      {"LevelData", noSets, "LevelData", levelIsDefault},
      {"LevelData", firstOfFour, "LevelData", levelIsDefault},
      {"LevelData", moreSetsThanKinds, "LevelData", levelIsDefault},
  };
  // One server does for the whole table: routing the path again replaces its reply, which has to
  // happen before the run that fetches it.
  TestHttpServer server;
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.key) + " = " + test.value.dump());
    json document = RemoteDocument();
    document[test.key] = test.value;
    server.Route(kPath, TestReply{200, document.dump()});
    RemoteConfigFixture f;
    engine::log::Capture log;
    const RemoteConfigController& c = f.Synchronised(Trusting(server));
    EXPECT_TRUE(log.Contains(std::string("Cannot deserialize ") + test.typeName));
    EXPECT_TRUE(log.Contains(std::string("Remote value '") + test.key + "' not used: "));
    test.isDefault(c);
    // The record under test is back at its default, so its own remote value is not expected; 2 and
    // 7 are what the document gives the other two.
    const std::string key = test.key;
    if (key != "ShopConfig") {
      EXPECT_EQ(c.shopConfig()->watchCoin, 2) << "the other records keep their remote values";
    }
    if (key != "AdsConfig") {
      EXPECT_EQ(c.adsConfig()->adsTime, 7);
    }
  }
}

TEST(RemoteConfig, AFailedFetchLeavesEveryDefault) {
  // A status of 500 fails the fetch although the body is a good document. With 429 the Retry-After
  // header decides: 120 gives a time to wait for, and without it the failure has no known reason.
  struct Case {
    const char* name;
    TestReply reply;
    std::vector<const char*> logged;
    // Added after the address and the certificate. A limit of 100 bytes makes the good document
    // too big, and 0.3 s run out long before a reply held back for 5 s.
    RemoteConfigFixture::Overrides extra;
  } cases[] = {
      {"500", {500, RemoteDocument().dump()}, {"Fetch failed for unknown reason", "answered HTTP 500"}, {}},
      {"429 with Retry-After", {429, "", {{"Retry-After", "120"}}}, {"Fetch throttled until 20"}, {}},
      {"429 without Retry-After", {429, ""}, {"Fetch failed for unknown reason"}, {}},
      {"garbage", {200, "<html>nope</html>"}, {"Fetch failed for unknown reason", "not a JSON object"}, {}},
      {"not an object", {200, R"(["LevelData"])"}, {"not a JSON object"}, {}},
      {"too deep", {200, std::string(100, '[') + std::string(100, ']')}, {"nests deeper"}, {}},
      {"too big", {200, RemoteDocument().dump()}, {"over the limit"}, {{"remoteConfigMaxBytes", 100}}},
      {"slow",
       {200, RemoteDocument().dump(), {}, 5},
       {"could not be fetched"},
       {{"remoteConfigTimeoutSeconds", 0.3}}},
  };
  TestHttpServer server;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    server.Route(kPath, test.reply);
    RemoteConfigFixture f;
    engine::log::Capture log;
    RemoteConfigFixture::Overrides settings = Trusting(server);
    settings.insert(settings.end(), test.extra.begin(), test.extra.end());
    const RemoteConfigController& c = f.Synchronised(settings);
    // A failed ASSERT in the helper ends just the helper, so the log lines are still checked.
    testing::ExpectBuiltInRecords(c);
    EXPECT_TRUE(log.Contains("Fetching data...FetchComplete"));
    EXPECT_TRUE(log.Contains("Fetch encountered an error."));
    for (const char* line : test.logged) EXPECT_TRUE(log.Contains(line)) << line;
  }
}

// The first source is the running server without its certificate file, the second an address with
// no server behind it. Both fail while connecting, so the good document has no effect.
TEST(RemoteConfig, AnUntrustedOrAbsentServerLeavesEveryDefault) {
  TestHttpServer server;
  server.Route(kPath, TestReply{200, RemoteDocument().dump()});
  const std::string sources[] = {server.Url(kPath), testing::UnusedLocalUrl()};
  for (const std::string& source : sources) {
    RemoteConfigFixture f;
    engine::log::Capture log;
    testing::ExpectBuiltInRecords(f.Synchronised({{"remoteConfig", source}}));
    EXPECT_TRUE(log.Contains("could not be fetched"));
    EXPECT_TRUE(log.Contains("Fetch failed for unknown reason"));
  }
  // The TLS handshake fails before an HTTP request is sent, so the server never saw one.
  EXPECT_EQ(server.Requests(kPath), 0);
}

// Without a source the fetch still ends, as a failed one, so the game is not left waiting for its
// synchronisation.
TEST(RemoteConfig, NoSourcePlaysOnTheDefaults) {
  RemoteConfigFixture f;
  engine::log::Capture log;
  testing::ExpectBuiltInRecords(f.Synchronised({}));
  EXPECT_TRUE(log.Contains("No remote configuration source is set"));
  EXPECT_TRUE(log.Contains("Fetch encountered an error."));
}

TEST(RemoteConfig, ALocalFileIsASource) {
  RemoteConfigFixture f;
  const std::string file = f.WriteFile("balance.json", RemoteDocument().dump(2));
  EXPECT_EQ(f.Synchronised({{"remoteConfig", file}}).adsConfig()->adsTime, 7);

  // A FIFO would block the reading worker, and so the quit that waits for it, for ever.
  const std::string fifo = (f.dir.path() / "balance.fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // The last location is the data folder itself, which exists and can be opened but holds no text
  // to read.
  const std::pair<std::string, const char*> unreadable[] = {{file + ".missing", "cannot open"},
                                                            {fifo, "is not a regular file"},
                                                            {f.dir.path().string(), "is not a regular file"}};
  for (const auto& [location, reason] : unreadable) {
    engine::log::Capture log;
    // Each call restarts the game on the same data folder. The 7 read from the good file must not
    // live on: a failed read gives the defaults again.
    testing::ExpectBuiltInRecords(f.Synchronised({{"remoteConfig", location}}));
    EXPECT_TRUE(log.Contains("The remote configuration file cannot be read")) << location;
    EXPECT_TRUE(log.Contains(reason)) << location;
  }
}

TEST(RemoteConfig, OnlyTheFirstStartInstallsTheLevelDefaultIntoTheService) {
  RemoteConfigFixture f;
  // The document lacks "LevelData": only an installed default gives the key a value.
  const std::string file = f.WriteFile("balance.json", R"({"AdsConfig":"{\"adsTime\":7}"})");
  {
    // This capture ends with the block, so lines of the first start cannot satisfy the checks on
    // the second.
    engine::log::Capture log;
    const RemoteConfigController& c = f.Synchronised({{"remoteConfig", file}});
    // The flag is kept in the preference store, which survives the restart, and so the next start
    // can tell that it is not the first.
    EXPECT_EQ(f.Prefs().GetInt(RemoteConfigController::kDefaultsInstalledKey, 0), 1);
    EXPECT_FALSE(log.Contains("Cannot deserialize LevelData"));
    EXPECT_TRUE(log.Contains("Cannot deserialize List<Booster>")) << "no other key got a default";
    EXPECT_EQ(c.adsConfig()->adsTime, 7);
  }
  engine::log::Capture log;
  const RemoteConfigController& c = f.Synchronised({{"remoteConfig", file}});
  EXPECT_TRUE(log.Contains("Cannot deserialize LevelData")) << "nothing was installed on the second start";
  // The service has no value for the key now, but the controller falls back to its built-in
  // record, so the game gets its 15 steps either way.
  EXPECT_EQ(c.levelData()->objectMilestone.size(), 15u);
  EXPECT_EQ(f.Prefs().GetInt(RemoteConfigController::kDefaultsInstalledKey, 0), 1);
}

TEST(RemoteConfig, BeforeTheFirstSynchronisationTheListsAreEmptyAndTheRestDefault) {
  TestHttpServer server;
  // The reply is held back for half a second so that the three frames below run before it arrives.
  server.Route(kPath, TestReply{200, RemoteDocument().dump(), {}, 0.5});
  RemoteConfigFixture f;
  f.Run(Trusting(server));
  const RemoteConfigController& c = f.AddController();
  f.Frames(3);
  EXPECT_FALSE(c.Synchronised());
  // The booster list is empty at this stage, while after a failed synchronisation it holds the
  // four defaults. Code that reads it in the first frames has to cope with no booster.
  EXPECT_TRUE(c.boosterData()->empty());
  EXPECT_TRUE(c.testDevices()->empty());
  EXPECT_EQ(c.adsConfig()->adsTime, 90);
  EXPECT_EQ(c.levelData()->objectMilestone.size(), 15u);
  const auto push = c.pushConfig();
  EXPECT_EQ(push->des.at(0), "Get a little RELAX before going home.\n😍Find Brimlo NOW!!!");
  EXPECT_EQ(push->title.at(1), "😍 Have good evening!!! 😍");
  EXPECT_EQ(push->titleWeekend.at(0), "🎮 It's a weekend time!!! 🕹");
  EXPECT_FLOAT_EQ(push->pushTimeWeekend, 6);

  ASSERT_TRUE(f.FramesUntilSynchronised(c));
  EXPECT_TRUE(c.CheckDependenciesDone());
  EXPECT_EQ(c.adsConfig()->adsTime, 7);
}

}  // namespace
}  // namespace brimlo
