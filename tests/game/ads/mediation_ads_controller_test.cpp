/*
 * Checks the adapter that joins the game's ads controller to the simulated ad network. Mediation
 * starts the splash scene and waits for a rewarded video; a test then shows ads through the
 * adapter or the ads controller and closes them through the presenter. Network events arrive on a
 * later frame than the call that caused them, which is why a frame is run before looking at the
 * callbacks. Those are noted by name in one list, so their order and number can be compared, while
 * banner and interstitial loads are counted from log lines.
 */
#include "game/ads/mediation_ads_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/log.h"
#include "game/ads/ad_network_fixture.h"
#include "game/gameplay/gameplay_controller.h"

namespace brimlo {
namespace {

using testing::AdNetworkFixture;

// Counts lines that contain the text, not occurrences: a line with it twice still adds 1, as the
// comparison is worth 0 or 1.
int CountLines(const engine::log::Capture& log, const std::string& text) {
  int n = 0;
  for (const std::string& line : log.Lines()) n += line.find(text) != std::string::npos;
  return n;
}

// The splash scene's ads controller with the adapter over the network, a rewarded video loaded.
struct Mediation : AdNetworkFixture {
  std::vector<std::string> calls;

  explicit Mediation(std::string_view overrides = R"({"adsLatencySeconds": 0})")
      : AdNetworkFixture(overrides) {
    Network();
    StartSplash();
    // Gives up after 120 frames without failing, because the tests with a fill rate of 0 use this
    // constructor too and no video ever loads for them.
    for (int i = 0; i < 120 && !Network().IsRewardedVideoAvailable(); ++i) Frames(1);
  }
  // Hides the base's function, which returns a pointer that may be null. A test that has to check
  // for null calls the base's version by its full name.
  MediationAdsController& Adapter() { return *AdNetworkFixture::Adapter(); }
  // The callback keeps a pointer to this fixture, so it must not run once the fixture is gone. The
  // text is copied into it.
  std::function<void()> Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
};

TEST(MediationAdsController, IsTheAdsControllersFirstSource) {
  Mediation f;
  ASSERT_NE(f.AdNetworkFixture::Adapter(), nullptr);
  EXPECT_TRUE(f.Network().Initialised());
  EXPECT_EQ(f.Adapter().appKey(), "8d41c2f7a");
  EXPECT_TRUE(AdsController::Instance(*f.runtime).IsRewardVideoAdsReady());
  AdsController::Instance(*f.runtime).ShowVideoReward(f.Note("reward"));
  // The presenter belongs to the network's side, so its count shows that the request went there
  // and not to another source.
  EXPECT_EQ(f.presenter.videosShown, 1);
}

TEST(MediationAdsController, AVideoThatPlayedPaysOnceThenCloses) {
  Mediation f;
  f.Adapter().ShowVideoAds(f.Note("reward"), f.Note("closed"));
  f.presenter.CloseVideo(true);
  f.Frames(1);
  EXPECT_EQ(f.calls, (std::vector<std::string>{"reward", "closed"}));
  // Raised by hand after the payout: the reward callback must be used up by then.
  f.Network().rewardedVideo.rewarded.Invoke(MediationAdsController::kPlacement);
  EXPECT_EQ(f.calls.size(), 2u) << "a repeated reward event pays nothing more";
}

TEST(MediationAdsController, AVideoClosedEarlyOrNotShownClosesAndPaysNothing) {
  // The latency leaves a gap after the first video in which no other is loaded, and the second
  // half of the test needs that gap.
  Mediation f(R"({"adsLatencySeconds": 0.5})");
  f.Adapter().ShowVideoAds(f.Note("reward"), f.Note("closed early"));
  f.presenter.CloseVideo(false);
  f.Frames(1);
  // A reward event arriving after an early close must find no callback left to pay.
  f.Network().rewardedVideo.rewarded.Invoke(MediationAdsController::kPlacement);
  EXPECT_EQ(f.calls, std::vector<std::string>{"closed early"});

  f.calls.clear();
  ASSERT_FALSE(f.Network().IsRewardedVideoAvailable()) << "the next one is still loading";
  f.Adapter().ShowVideoAds(f.Note("reward"), f.Note("not shown"));
  f.Frames(1);
  f.Network().rewardedVideo.rewarded.Invoke(MediationAdsController::kPlacement);
  EXPECT_EQ(f.calls, std::vector<std::string>{"not shown"});
}

// The second call takes the place of the first one's callbacks. One video is closed as played, so
// one reward runs, and it is the later one.
TEST(MediationAdsController, TwoCallsInARowPayOnlyTheSecond) {
  Mediation f;
  f.Adapter().ShowVideoAds(f.Note("first"), {});
  f.Adapter().ShowVideoAds(f.Note("second"), {});
  f.Frames(1);
  f.presenter.CloseVideo(true);
  f.Frames(1);
  EXPECT_EQ(f.calls, std::vector<std::string>{"second"});
}

TEST(MediationAdsController, TakesEveryHandlerOffTheNetworkWhenDestroyed) {
  Mediation f;
  SimulatedAdNetwork& n = f.Network();
  // Lists the events one by one, so an event added to these structs must be added here as well or
  // it goes unchecked.
  const auto allEmpty = [&] {
    const RewardedVideoEvents& v = n.rewardedVideo;
    const InterstitialEvents& i = n.interstitial;
    const BannerEvents& b = n.banner;
    return v.opened.Empty() && v.clicked.Empty() && v.closed.Empty() && v.availabilityChanged.Empty() &&
           v.started.Empty() && v.ended.Empty() && v.rewarded.Empty() && v.showFailed.Empty() &&
           i.ready.Empty() && i.loadFailed.Empty() && i.showSucceeded.Empty() && i.showFailed.Empty() &&
           i.clicked.Empty() && i.opened.Empty() && i.closed.Empty() && b.loaded.Empty() &&
           b.loadFailed.Empty() && b.clicked.Empty() && b.screenPresented.Empty() &&
           b.screenDismissed.Empty() && b.leftApplication.Empty();
  };
  // Shows that a handler was attached beforehand; without this, the check at the end could pass on
  // an adapter that never subscribed.
  EXPECT_FALSE(n.banner.loaded.Empty());
  f.runtime->Destroy(f.Adapter().Object());
  f.Frames(1);
  EXPECT_TRUE(allEmpty());
}

TEST(MediationAdsController, LoadingARewardedVideoIsRefusedWithALogLine) {
  Mediation f;
  // Starts after the fixture is up, so start-up lines do not count towards the single line
  // expected.
  engine::log::Capture log;
  EXPECT_NO_THROW(f.Adapter().LoadRewardedVideo());
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(MediationAdsController, ABannerLoadIsAskedForOnceWhileOneIsPendingAndShowsWhenLoaded) {
  Mediation f(R"({"adsLatencySeconds": 0.5})");
  engine::log::Capture log;
  AdsController::Instance(*f.runtime).LoadBanner();
  // Comes inside the 0.5 s latency of the first request, so it must be dropped: one line in the
  // log, not two.
  AdsController::Instance(*f.runtime).LoadBanner();
  EXPECT_EQ(CountLines(log, "Load banner"), 1);
  // 0.6 s is just past the latency, so the pending load has finished and the banner is up.
  f.Seconds(0.6);
  EXPECT_TRUE(f.presenter.BannerShown());
  EXPECT_TRUE(AdsController::Instance(*f.runtime).BannerShowed());
  EXPECT_EQ(CountLines(log, "Banner Loaded"), 1);
  EXPECT_EQ(GameplayController::Existing(*f.runtime), nullptr)
      << "showing the banner makes no level controller";
  AdsController::Instance(*f.runtime).LoadBanner();
  EXPECT_EQ(CountLines(log, "Load banner"), 2) << "a new load once the last one is over";
  AdsController::Instance(*f.runtime).HideBanner();
  EXPECT_FALSE(f.presenter.BannerShown());
  EXPECT_FALSE(AdsController::Instance(*f.runtime).BannerShowed());
}

TEST(MediationAdsController, AFailedBannerLoadIsLoggedWithItsError) {
  // With a fill rate of 0 each banner load fails, and with no latency the failure arrives within
  // the two frames run below.
  Mediation f(R"({"adsFillRate": 0.0, "adsLatencySeconds": 0.0})");
  engine::log::Capture log;
  AdsController::Instance(*f.runtime).LoadBanner();
  f.Frames(2);
  EXPECT_TRUE(log.Contains(
      R"(Banner load failed: no banner to fill {"code":509,"description":"no banner to fill"})"));
  EXPECT_FALSE(AdsController::Instance(*f.runtime).BannerShowed());
  // The failure must end the pending state, or this request would be dropped and the count would
  // stay at 1.
  AdsController::Instance(*f.runtime).LoadBanner();
  EXPECT_EQ(CountLines(log, "Load banner"), 2);
}

TEST(MediationAdsController, PollsForAnInterstitialEvery15GameSecondsAndNotWhileTimeStands) {
  // A fill rate of 0 keeps an interstitial from ever becoming ready, so the adapter has a reason
  // to load at each poll and the log lines count the polls.
  Mediation f(R"({"adsFillRate": 0.0, "adsLatencySeconds": 0.0})");
  engine::log::Capture log;
  const auto loads = [&] { return CountLines(log, "loading the interstitial"); };
  // Runs frames until game time reaches t. The small tolerance absorbs rounding in the summed
  // frame steps, which could otherwise cost one frame more and cross the limit under test. It
  // needs a time scale above 0, since game time would not advance and the loop would not end.
  const auto runTo = [&](double t) {
    while (f.runtime->Time().time < t - 1e-9) f.Frames(1);
  };
  runTo(15.0);
  EXPECT_EQ(loads(), 0) << "15 s is not more than 15";
  f.Frames(1);
  EXPECT_EQ(loads(), 1);
  // The next limit is reckoned from the poll itself, which came a frame after 15 s, and not from a
  // round 30.
  const double lastPoll = f.Adapter().timeStamp();
  runTo(20);
  f.runtime->Time().timeScale = 0;
  // 3600 frames, far more than 15 s worth, pass while game time stands still.
  f.Frames(60 * 60);
  EXPECT_EQ(loads(), 1) << "no poll while the time scale is 0";
  f.runtime->Time().timeScale = 1;
  runTo(lastPoll + 15);
  EXPECT_EQ(loads(), 1);
  f.Frames(1);
  EXPECT_EQ(loads(), 2);
}

TEST(MediationAdsController, AdsNoneMakesNoNetworkAndNoSource) {
  // Uses the base fixture because Mediation's constructor asks for the network, and this test must
  // find that none was made.
  AdNetworkFixture f(R"({"ads": "none"})");
  f.StartSplash();
  f.Frames(60);
  EXPECT_EQ(f.Adapter(), nullptr);
  EXPECT_EQ(f.runtime->ExistingModule<SimulatedAdNetwork>(), nullptr);
  EXPECT_FALSE(AdsController::Instance(*f.runtime).IsRewardVideoAdsReady());
}

TEST(MediationAdsController, AnUnknownAdsValueIsWarnedAboutAndSimulated) {
  // Opened before the fixture so that a warning logged while it is being set up is caught.
  engine::log::Capture log;
  AdNetworkFixture f(R"({"ads": "real"})");
  f.StartSplash();
  EXPECT_NE(f.Adapter(), nullptr);
  EXPECT_TRUE(log.Contains("[warning] The setting ads"));
}

}  // namespace
}  // namespace brimlo
