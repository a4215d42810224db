/*
 * Tests the simulated ad network directly, without the game's adapter in between. A test sets fill
 * rate, latency and video length through settings, calls Init with a key, and lets time or frames
 * pass so that queued events are delivered. EventLog writes events down as strings, so that order,
 * content and absence are checked in one comparison, and the presenter stands for the screen on
 * which ads open and close. The later tests cover settings out of range, malformed keys and the
 * repeatability of seeded fills.
 */
#include "game/ads/network/simulated_ad_network.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "game/ads/ad_network_fixture.h"

namespace brimlo {
namespace {

using testing::AdNetworkFixture;
// Nine lower-case hexadecimal digits, the form that Init accepts.
constexpr const char* kKey = "8d41c2f7a";

// Every event of the network, written down by name in the order it came.
struct EventLog {
  std::vector<std::string> events;
  // The handlers point back to this object and are not removed, so it must stay in place and alive
  // while the network can raise events. Banner events are not written down, so a test that needs
  // one adds its own handler.
  explicit EventLog(SimulatedAdNetwork& network) {
    network.rewardedVideo.opened.Add([this] { events.push_back("opened"); });
    network.rewardedVideo.started.Add([this] { events.push_back("started"); });
    network.rewardedVideo.ended.Add([this] { events.push_back("ended"); });
    network.rewardedVideo.closed.Add([this] { events.push_back("closed"); });
    network.rewardedVideo.rewarded.Add([this](const std::string& at) { events.push_back("rewarded " + at); });
    network.rewardedVideo.availabilityChanged.Add(
        [this](bool on) { events.push_back(on ? "available" : "unavailable"); });
    network.rewardedVideo.showFailed.Add(
        [this](const AdError& e) { events.push_back("video failed " + std::to_string(e.code)); });
    network.interstitial.ready.Add([this] { events.push_back("interstitial ready"); });
    network.interstitial.loadFailed.Add(
        [this](const AdError& e) { events.push_back("interstitial load failed " + std::to_string(e.code)); });
    network.interstitial.closed.Add([this] { events.push_back("interstitial closed"); });
  }
};

TEST(SimulatedAdNetwork, ARewardedVideoLoadsByItselfAfterTheLatencyAndPaysOnlyWhenItPlayed) {
  AdNetworkFixture f(R"({"adsLatencySeconds": 0.5, "adsVideoSeconds": 7})");
  SimulatedAdNetwork& network = f.Network();
  EventLog log(network);
  network.Init(kKey);
  f.Seconds(0.4);
  EXPECT_FALSE(network.IsRewardedVideoAvailable());
  // 0.6 s in all, past the latency of 0.5 that the check at 0.4 s still fell short of.
  f.Seconds(0.2);
  ASSERT_TRUE(network.IsRewardedVideoAvailable());
  EXPECT_EQ(log.events, std::vector<std::string>{"available"});

  log.events.clear();
  network.ShowRewardedVideo("Shop");
  EXPECT_TRUE(log.events.empty()) << "events never come inside the call that caused them";
  EXPECT_EQ(f.presenter.lastVideoSeconds, 7);
  // Asked for while the first video is up: it fails with code 1037 and the presenter is not called
  // a second time.
  network.ShowRewardedVideo("Shop");
  f.Frames(1);
  // One frame delivers the whole queue in order. Availability drops first because showing a video
  // uses it up.
  EXPECT_EQ(log.events, (std::vector<std::string>{"unavailable", "opened", "started", "video failed 1037"}));
  EXPECT_EQ(f.presenter.videosShown, 1);

  log.events.clear();
  f.presenter.CloseVideo(true);
  f.Frames(1);
  EXPECT_EQ(log.events, (std::vector<std::string>{"rewarded Shop", "ended", "closed"}));
  f.Seconds(0.6);
  EXPECT_TRUE(network.IsRewardedVideoAvailable()) << "the next video loads after each one shown";

  log.events.clear();
  network.ShowRewardedVideo("Menu");
  f.Frames(1);
  // Closed before its end, so neither "rewarded" nor "ended" may appear, just "closed".
  f.presenter.CloseVideo(false);
  f.Frames(1);
  EXPECT_EQ(log.events, (std::vector<std::string>{"unavailable", "opened", "started", "closed"}))
      << "a video closed early pays nothing";
}

TEST(SimulatedAdNetwork, AnInterstitialShowsOnceLoadedAndNeverOverAnotherFullScreenAd) {
  AdNetworkFixture f(R"({"adsLatencySeconds": 0.0})");
  SimulatedAdNetwork& network = f.Network();
  EventLog log(network);
  // Shown before Init, and below once more before a load: neither call may reach the presenter.
  network.ShowInterstitial();
  network.Init(kKey);
  network.ShowInterstitial();
  network.LoadInterstitial();
  f.Frames(2);
  ASSERT_TRUE(network.IsInterstitialReady());
  network.ShowRewardedVideo("Shop");
  network.ShowInterstitial();
  EXPECT_EQ(f.presenter.interstitialsShown, 0) << "a rewarded video is up";
  f.presenter.CloseVideo(true);
  // No frame is run after closing the video, so the screen must be free at once. The refused
  // attempt above did not use up the loaded interstitial, which is why this one works without a
  // new load.
  network.ShowInterstitial();
  EXPECT_EQ(f.presenter.interstitialsShown, 1);
  EXPECT_EQ(f.presenter.lastClosableAfter, 2);
  EXPECT_FALSE(network.IsInterstitialReady());
  f.presenter.CloseInterstitial();
  f.Frames(1);
  EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "interstitial closed"), 1);
}

TEST(SimulatedAdNetwork, WithAFillRateOfZeroNothingEverBecomesAvailable) {
  AdNetworkFixture f(R"({"adsFillRate": 0.0, "adsLatencySeconds": 0.1})");
  SimulatedAdNetwork& network = f.Network();
  EventLog log(network);
  network.Init(kKey);
  network.LoadInterstitial();
  network.LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
  bool bannerLoaded = false;
  // Added after the load was asked for, yet in time, since events do not come inside the call and
  // the latency is 0.1 s.
  network.banner.loaded.Add([&] { bannerLoaded = true; });
  f.Seconds(30);
  EXPECT_FALSE(network.IsRewardedVideoAvailable());
  EXPECT_FALSE(network.IsInterstitialReady());
  EXPECT_FALSE(bannerLoaded);
  network.ShowRewardedVideo("Shop");
  f.Frames(1);
  // Two events in 30 s: the rewarded video's own loading fails silently, and only showing it
  // reports an error. A failed load gives 509 and a show with nothing loaded gives 520.
  EXPECT_EQ(log.events, (std::vector<std::string>{"interstitial load failed 509", "video failed 520"}));
  EXPECT_EQ(f.presenter.videosShown, 0);
}

TEST(SimulatedAdNetwork, OutOfRangeSettingsAreLoggedByNameAndReplaced) {
  // The three numbers are the tuning expected after replacement, including the two settings a row
  // leaves alone.
  struct Case {
    const char* overrides;
    double fillRate, latency, video;
    const char* logged;
  };
  // A fill rate goes to the nearer end of its range, 1.5 to 1 and -0.2 to 0. A bad latency or
  // video length falls back to the value used when the setting is absent, 1 and 5 seconds.
  const std::vector<Case> cases = {
      {R"({"adsFillRate": 1.5})", 1.0, 1.0, 5.0, "adsFillRate"},
      {R"({"adsFillRate": -0.2})", 0.0, 1.0, 5.0, "adsFillRate"},
      {R"({"adsLatencySeconds": -1.0})", 1.0, 1.0, 5.0, "adsLatencySeconds"},
      {R"({"adsVideoSeconds": 0.0})", 1.0, 1.0, 5.0, "adsVideoSeconds"},
  };
  for (const Case& c : cases) {
    engine::log::Capture log;
    AdNetworkFixture f(c.overrides);
    const AdNetworkTuning& tuning = f.Network().Tuning();
    EXPECT_EQ(tuning.fillRate, c.fillRate) << c.overrides;
    EXPECT_EQ(tuning.latencySeconds, c.latency) << c.overrides;
    EXPECT_EQ(tuning.videoSeconds, c.video) << c.overrides;
    EXPECT_TRUE(log.Contains(c.logged)) << c.overrides;
  }
}

TEST(SimulatedAdNetwork, AnAppKeyThatIsNotNineLowerCaseHexDigitsLeavesItUninitialised) {
  // Each key breaks the form in one way: upper case, eight digits, ten digits, a letter past f,
  // nothing at all, and a space among nine characters.
  for (const std::string key : {"8D41C2F7A", "8d41c2f7", "8d41c2f7ab", "8d41c2f7g", "", "8d41 c2f7"}) {
    engine::log::Capture log;
    AdNetworkFixture f(R"({"adsLatencySeconds": 0.0})");
    SimulatedAdNetwork& network = f.Network();
    EventLog events(network);
    network.Init(key);
    network.LoadInterstitial();
    f.Seconds(1);
    EXPECT_FALSE(network.Initialised()) << key;
    EXPECT_FALSE(network.IsRewardedVideoAvailable()) << key;
    // A load asked for without a successful Init still gets an answer, error 508, so a caller is
    // not left waiting.
    EXPECT_EQ(events.events, std::vector<std::string>{"interstitial load failed 508"}) << key;
    int errors = 0;
    for (const std::string& line : log.Lines()) {
      errors += line.starts_with("[error]");
      // Searching for an empty string finds it in any line, so the empty key has to be left out of
      // this check.
      if (!key.empty()) {
        EXPECT_EQ(line.find(key), std::string::npos) << "the key is never logged";
      }
    }
    EXPECT_EQ(errors, 1) << key;
    EXPECT_TRUE(log.Contains("mediationAppKey")) << key;
  }
}

// The fills of six interstitial loads in a row at a fill rate of one half, and the game's own next
// draw afterwards.
std::pair<std::vector<bool>, uint32_t> Fills(uint64_t seed) {
  // Both the fills and the final draw depend on this seed, and the fixture is new for each call,
  // so two calls with one seed can be compared whole.
  AdNetworkFixture f(R"({"adsFillRate": 0.5, "adsLatencySeconds": 0.0})", seed);
  SimulatedAdNetwork& network = f.Network();
  network.Init(kKey);
  std::vector<bool> fills;
  network.interstitial.ready.Add([&] { fills.push_back(true); });
  network.interstitial.loadFailed.Add([&](const AdError&) { fills.push_back(false); });
  for (int i = 0; i < 6; ++i) {
    network.LoadInterstitial();
    f.Frames(2);
    // A loaded interstitial is shown and closed to empty the slot, so that the next round has
    // something to load and gives an answer of its own.
    if (network.IsInterstitialReady()) {
      network.ShowInterstitial();
      f.presenter.CloseInterstitial();
    }
  }
  return {fills, f.runtime->GetRandom().NextU32()};
}

TEST(SimulatedAdNetwork, ASeededRunRepeatsItsFillsAndLeavesTheGamesDrawsAlone) {
  const auto first = Fills(7);
  // Each of the six loads gave exactly one answer, filled or not.
  EXPECT_EQ(first.first.size(), 6u);
  EXPECT_EQ(Fills(7), first);
  // Same seed, but the network is never asked for anything. Its first draw must equal the one
  // taken after six loads, which holds only if the fills take no numbers from the game's
  // generator.
  AdNetworkFixture untouched({}, 7);
  EXPECT_EQ(untouched.runtime->GetRandom().NextU32(), first.second);
}

}  // namespace
}  // namespace brimlo
