/*
 * Plays whole runs of the built program in a child process and checks the JSON report it writes.
 * The first test also reads the player record back and compares the two, so an amount that was
 * reported but not stored, or the reverse, shows up. Its checks are split into helpers that share
 * one FinishedRun, which must be filled completely before they are called. The second test swaps
 * the ad source for a local campaign server and compares the report with what that server
 * received.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/time/clock.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "test_doubles/campaign_server.h"
#include "test_doubles/test_media.h"

namespace brimlo {
namespace {

using nlohmann::json;
using testing::RunProgram;
using testing::TempDir;

// Ordered by booster id: the index is the id looked up in the stored record, so "hint" is compared
// with StoredBooster(2).
constexpr const char* kBoosters[] = {"magnet", "timer", "hint", "shuffle"};
constexpr double kFreeCoinWait = 3 * 3600;

// A finished autoplay run: its report and the record it stored.
struct FinishedRun {
  json report, stored;
  // Read just before and just after the child process, so whatever the run did falls between them.
  double startedAt = 0, endedAt = 0;  // local seconds since 2000

  // An id missing from the stored list counts as a quantity of 0.
  int StoredBooster(int id) const {
    for (const json& booster : stored.at("boosterDatas"))
      if (booster.at("id") == id) return booster.at("qty").get<int>();
    return 0;
  }
  bool LevelChestOpenedAt(int level) const {
    return std::ranges::any_of(report.at("chests"), [&](const json& c) {
      return c.at("chest") == "level" && c.at("level") == level;
    });
  }
};

void ExpectTheFinalRecordIsTheStoredOne(const FinishedRun& run) {
  const json& final = run.report.at("record").at("final");
  for (const char* key : {"level", "star", "gold", "objectUnlocked", "tutorialState", "winCount", "ufoCount"})
    EXPECT_EQ(final.at(key), run.stored.at(key)) << key;
  // The report gives each booster a key of its own while the record keeps a list of ids and
  // quantities, hence a separate loop.
  for (int id = 0; id < 4; ++id) EXPECT_EQ(final.at(kBoosters[id]), run.StoredBooster(id)) << kBoosters[id];
}

// Checks each account as a balance: the starting value plus the amounts of all its sources must
// equal the final value. Gold starting at 0 with 60 from one source and 20 from another must end
// at 80. Spending is entered as a negative amount.
void ExpectEveryAccountLeadsFromTheNewRecordToTheStoredOne(const FinishedRun& run) {
  const json& start = run.report.at("record").at("start");
  // The whole object is compared, so an added or missing key fails as well as a wrong value.
  EXPECT_EQ(start, json::parse(R"({"level":0,"star":0,"gold":0,"magnet":0,"timer":0,"hint":0,"shuffle":0,
                                   "objectUnlocked":30,"tutorialState":0,"winCount":0,"ufoCount":0})"));
  const json& accounts = run.report.at("accounts");
  for (const char* account :
       {"level", "star", "gold", "magnet", "timer", "hint", "shuffle", "objectUnlocked"}) {
    // A failed ASSERT leaves only this helper; the test goes on to the next one.
    ASSERT_TRUE(accounts.contains(account)) << account;
    int sum = start.at(account).get<int>();
    for (const auto& [source, amount] : accounts.at(account).items()) sum += amount.get<int>();
    EXPECT_EQ(sum, run.report.at("record").at("final").at(account))
        << account << ": " << accounts.at(account);
  }
  // The sums would also hold for a run in which nothing was earned, so these lines require that
  // chests, packs and the star chest really took part.
  EXPECT_GT(accounts.at("gold").at("chests"), 0);
  EXPECT_GT(accounts.at("objectUnlocked").at("packs"), 0);
  // Below -999 means that at least 1000 stars were spent.
  EXPECT_LT(accounts.at("star").at("starChests"), -999) << "the star chest was opened";
}

void ExpectEveryChestReachedIsOpenedWithARewardInTheBuiltInRanges(const FinishedRun& run) {
  for (const json& level : run.report.at("levels")) {
    // Level indexes start at 0: winning index 4 reaches 5, a multiple of five, so a chest is
    // expected at 5. Winning index 3 reaches 4 and expects none.
    const int reached = level.at("level").get<int>() + 1;
    if (level.at("result") == "won" && reached % 5 == 0) {
      EXPECT_TRUE(run.LevelChestOpenedAt(reached)) << reached;
    }
  }
  EXPECT_LT(run.stored.at("star"), 1000) << "a full star chest is never left shut";
  for (const json& chest : run.report.at("chests")) {
    EXPECT_GE(chest.at("gold"), 10);
    EXPECT_LE(chest.at("gold"), 30);
    const json& boosters = chest.at("boosters");
    // Each `contains` adds 0 or 1, so exactly one of the two kinds must be present; its quantity
    // is checked next.
    EXPECT_EQ(boosters.contains("hint") + boosters.contains("shuffle"), 1) << boosters;
    const int inPlay = boosters.value("hint", 0) + boosters.value("shuffle", 0);
    EXPECT_TRUE(inPlay == 1 || inPlay == 2) << boosters;
    // Magnet and timer are optional extras: one of them at most, and a single piece.
    EXPECT_LE(boosters.value("magnet", 0) + boosters.value("timer", 0), 1) << boosters;
  }
}

void ExpectTheNewRecordsFreeCoinsAreClaimedOnceAndComeBackInThreeHours(const FinishedRun& run) {
  const json& claims = run.report.at("freeCoins");
  ASSERT_EQ(claims.size(), 1u) << "claimed as soon as the shop shows, and not ready again: " << claims;
  // The shop shows from level index 9 on: the claim comes on the first visit to the menu from there.
  int firstVisit = 0;
  // Finds the lowest chest level from 9 on. Zero can stand for "none yet" because a level that
  // qualifies is at least 9. Chests at 5, 9 and 10 give 9.
  for (const json& chest : run.report.at("chests"))
    if (const int level = chest.at("level").get<int>(); level >= 9 && (firstVisit == 0 || level < firstVisit))
      firstVisit = level;
  EXPECT_EQ(claims[0].at("level"), firstVisit);
  EXPECT_TRUE(claims[0].at("gold") == 40 || claims[0].at("gold") == 50) << claims[0];
  // The claim happened somewhere between start and end, so the stored moment must lie in that same
  // span moved on by 10800 seconds, with one second of slack at each side.
  const double again = run.stored.at("coinFreeTimestamp").get<double>();
  EXPECT_GE(again, run.startedAt + kFreeCoinWait - 1);
  EXPECT_LE(again, run.endedAt + kFreeCoinWait + 1);
}

void ExpectTutorialWinAndUfoCountsFollowTheLevelResults(const FinishedRun& run) {
  // Replays the counters from the level results alone, without reading them from the report, and
  // compares the outcome with the record.
  int ufo = 0, wins = 0;
  for (const json& level : run.report.at("levels")) {
    // Every continue followed a loss; the level then ended in a win or one more loss.
    for (int i = 0; i < level.at("continues"); ++i) ufo = std::max(ufo - 1, 0);
    const bool won = level.at("result") == "won";
    // Continues have already been taken off. From 2, one continue and then a win gives 2, 1, 2;
    // the count stays between 0 and 3.
    ufo = std::clamp(ufo + (won ? 1 : -1), 0, 3);
    wins += won;
  }
  EXPECT_EQ(run.stored.at("ufoCount"), ufo);
  EXPECT_EQ(run.stored.at("tutorialState"), wins > 0 ? 1 : 0);
  const int level = run.stored.at("level").get<int>();
  // Five is expected only while the chest at a multiple of five is still unopened. At level 10
  // with its chest opened, the expected count is 0.
  EXPECT_EQ(run.stored.at("winCount"), level % 5 == 0 && !run.LevelChestOpenedAt(level) ? 5 : 0);
}

// The test network fills every load: the player meets rewarded videos (the multiplied claims, the
// coins for a video) and interstitials, no game time passes while one is up, and what the videos
// paid is the accounts' share for them.
void ExpectEveryAdMetStoppedTheGameAndItsRewardsAreAccounted(const FinishedRun& run) {
  const json& ads = run.report.at("ads");
  int gold = 0, stars = 0;
  bool rewarded = false;
  for (const json& ad : ads) {
    EXPECT_EQ(ad.at("gameSeconds"), 0.0) << ad;
    EXPECT_GE(ad.at("realSeconds"), 2.0) << ad;
    rewarded = rewarded || ad.at("kind") == "rewarded";
    // An ad whose reward lacks the key adds 0, so ads that pay nothing can stay in the loop.
    gold += ad.at("reward").value("gold", 0);
    stars += ad.at("reward").value("star", 0);
  }
  // Without a rewarded ad, both totals could match at zero and prove nothing.
  EXPECT_TRUE(rewarded) << ads;
  EXPECT_EQ(run.report.at("accounts").at("gold").at("videos"), gold);
  EXPECT_EQ(run.report.at("accounts").at("star").at("videos"), stars);
  EXPECT_GT(stars, 0) << "a multiplied claim paid";
}

// Ten levels from a new record take the player back to the menu three times: the level chest after
// the fifth level; the star chest (more than 1000 stars) after the ninth, with the shop in sight and
// its first free coins ready; the level chest after the tenth.
TEST(AutoplayReport, ATenLevelRunFromANewRecordAccountsForTheStoredRecord) {
  TempDir dir;
  const std::string d = dir.path().string(), file = (dir.path() / "report.json").string();
  const engine::SystemClock clock;
  FinishedRun run;
  run.startedAt = clock.Now().SecondsSince2000();
  auto game = RunProgram({BRIMLO_BIN, "--headless", "--autoplay", "10", "--seed", "1", "--data-dir", d,
                          "--offline", "--report", file});
  run.endedAt = clock.Now().SecondsSince2000();
  // Checked before the report is parsed, so a failed run shows the program's error output instead
  // of a parse error.
  ASSERT_EQ(game.exitCode, 0) << game.err;
  run.report = json::parse(std::ifstream(file));
  // A second process reads the record from the same data folder, so the comparison uses what
  // outlived the run, not what the game held in memory.
  auto get = RunProgram({BRIMLO_BIN, "prefs", "get", "PP_PLAYER_DATA", "--data-dir", d});
  ASSERT_EQ(get.exitCode, 0) << get.err;
  run.stored = json::parse(get.out);
  // The helpers below rely on a full run, for example to reach the star chest and the shop.
  ASSERT_EQ(run.report.at("totals").at("played"), 10);

  ExpectTheFinalRecordIsTheStoredOne(run);
  ExpectEveryAccountLeadsFromTheNewRecordToTheStoredOne(run);
  ExpectEveryChestReachedIsOpenedWithARewardInTheBuiltInRanges(run);
  ExpectTheNewRecordsFreeCoinsAreClaimedOnceAndComeBackInThreeHours(run);
  ExpectTutorialWinAndUfoCountsFollowTheLevelResults(run);
  ExpectEveryAdMetStoppedTheGameAndItsRewardsAreAccounted(run);
}

// With the ad network filling nothing the game's own ads serve: the player closes each once its
// control shows, and what the videos paid is accounted as before; each ad shown is reported.
TEST(AutoplayReport, WithTheNetworkEmptyTheInHouseAdsServeAndAreAccounted) {
  // Stays alive to the end of the test, because its list of received updates is read after the
  // game has exited.
  doubles::CampaignServer server;
  const std::string base = server.BaseUrl();
  const std::string video =
      server.Serve("/m/v.mp4", doubles::EncodeTestVideo(96, 160, 24, 12, true), "video/mp4");
  const std::string image =
      server.Serve("/m/i.png", doubles::EncodeTestPng(90, 160, 0xff8040ffu), "image/png");
  // The JSON library turns a braced list of key and value pairs into an object and other lists
  // into arrays. The extra braces therefore make `result` an array with one campaign, and
  // `arrImages` an array with the video and the picture.
  server.SetCampaignList(
      json{{"code", 0},
           {"result",
            {{{"id", "c1"},
              {"pknId", "p"},
              {"targetUrl", "https://example.com/c1"},
              {"time", 1},
              {"arrImages",
               {{{"type", "6"}, {"url", video}, {"name", "v.mp4"}, {"targetUrl", ""}, {"id", ""}},
                {{"type", "4"}, {"url", image}, {"name", "i.png"}, {"targetUrl", ""}, {"id", ""}}}}}}}}
          .dump());
  TempDir dir;
  const std::string d = dir.path().string(), file = (dir.path() / "report.json").string();
  const std::string settings = (dir.path() / "settings.json").string();
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before the game starts and reads it.
  std::ofstream(settings) << json{{"adsFillRate", 0},
                                  {"crossPromoServer", base},
                                  {"crossPromoAppKey", "0123456789abcdef01234567"}}
                                 .dump();
  // Unlike the ten-level run, this one is not given --offline, as the game has to reach the
  // campaign server.
  auto game = RunProgram({BRIMLO_BIN, "--headless", "--autoplay", "2", "--start-level", "5", "--seed", "1",
                          "--data-dir", d, "--settings", settings, "--report", file});
  ASSERT_EQ(game.exitCode, 0) << game.err;
  const json report = json::parse(std::ifstream(file));
  const json& ads = report.at("ads");
  int gold = 0, stars = 0;
  for (const json& ad : ads) {
    EXPECT_EQ(ad.at("provider"), "in-house") << ad;
    EXPECT_EQ(ad.at("gameSeconds"), 0.0) << ad;
    if (ad.at("kind") == "rewarded") {
      EXPECT_GE(ad.at("realSeconds"), 7.0) << ad;
    }
    gold += ad.at("reward").value("gold", 0);
    stars += ad.at("reward").value("star", 0);
  }
  // Makes sure that the totals compared below include at least one rewarded ad.
  ASSERT_TRUE(std::ranges::any_of(ads, [](const json& ad) { return ad.at("kind") == "rewarded"; })) << ads;
  EXPECT_EQ(report.at("accounts").at("gold").at("videos"), gold);
  EXPECT_EQ(report.at("accounts").at("star").at("videos"), stars);
  EXPECT_GT(stars, 0) << "a multiplied claim paid";
  // Each update with act 1 adds one. Equality with the number of ads in the report catches an ad
  // that was never announced as well as one announced twice.
  int shown = 0;
  for (const doubles::ReceivedUpdate& update : server.Updates())
    shown += json::parse(update.body).at("act") == 1;
  EXPECT_EQ(shown, static_cast<int>(ads.size()));
}

}  // namespace
}  // namespace brimlo
