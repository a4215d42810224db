/*
 * Checks when the ads controller shows an ad and which provider it asks, using fake providers
 * whose ready flags the test sets and whose counters it reads. A test sets the flags, moves the
 * game clock with RunTo, makes the call and looks at the counters. Providers are tried in list
 * order, and the first ready one serves. Interstitials need more than 90 seconds of game time
 * since a shared timestamp, which an interstitial attempt past that check moves even when it
 * fails, as does a rewarded video.
 */
#include "game/ads/ads_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/log.h"
#include "game/ads/ads_fixture.h"
#include "game/services/analytics/analytics_lines.h"

namespace brimlo {
namespace {

using testing::AdsFixture;
using testing::AnalyticsLines;

// The smallest step of the clock, used to go just past a limit that itself still blocks.
constexpr double kFrame = 1.0 / 60.0;

// Counts matching lines, not matches: a line that holds the text twice adds one.
int CountLines(const engine::log::Capture& log, const std::string& text) {
  int n = 0;
  for (const std::string& line : log.Lines()) n += line.find(text) != std::string::npos;
  return n;
}

TEST(Interstitial, ComesOnlyOnceMoreThanAdsTimeHasPassed) {
  AdsFixture f;
  f.providers[0]->interstitialReady = true;
  f.RunTo(90.0);
  // Set to something other than zero so that the reset by a shown ad can be seen below.
  f.Ads().adsFullConditionPauseCount = 3;
  f.Ads().ShowInterstitial(0);
  EXPECT_EQ(f.providers[0]->interstitialsShown, 0) << "90.0 is not more than 90";
  EXPECT_EQ(f.Ads().adsFullTimestamp(), 0.0) << "a call inside the interval changes nothing";
  f.RunTo(90.1);
  f.Ads().ShowInterstitial(0);
  EXPECT_EQ(f.providers[0]->interstitialsShown, 1);
  EXPECT_EQ(f.Ads().adsFullConditionPauseCount, 0);
  EXPECT_NEAR(f.Ads().adsFullTimestamp(), 90.1, 1e-9);
  EXPECT_EQ(AnalyticsLines(f.dir.path()).back(),
            R"({"event":"Full_ad","params":{"level":"lv3"},"time":"2026-01-01T00:00:00Z"})");
  // 180.1 - 90.1 is exactly the interval and still too early; one frame later the ad comes.
  f.RunTo(180.1);
  f.Ads().ShowInterstitial(0);
  EXPECT_EQ(f.providers[0]->interstitialsShown, 1) << "the next one waits 90 s from the last";
  f.RunTo(180.1 + kFrame);
  f.Ads().ShowInterstitial(0);
  EXPECT_EQ(f.providers[0]->interstitialsShown, 2);
}

// At 100 seconds the interval is over, so the level alone holds the ad back. This refusal leaves
// no trace: the timestamp stays at 0 and no analytics line is written.
TEST(Interstitial, APlayerBelowLevelShowNeverGetsOneAndTheIntervalStays) {
  AdsFixture f(2, 1);
  f.providers[0]->interstitialReady = true;
  f.RunTo(100);
  f.Ads().ShowInterstitial(0);
  EXPECT_EQ(f.providers[0]->interstitialsShown, 0);
  EXPECT_EQ(f.Ads().adsFullTimestamp(), 0.0);
  EXPECT_TRUE(AnalyticsLines(f.dir.path()).empty());
}

TEST(Interstitial, TheFirstReadyProviderServesAfterALogLinePerUnreadyOne) {
  AdsFixture f(3);
  f.providers[1]->interstitialReady = true;
  f.providers[2]->interstitialReady = true;
  f.RunTo(91);
  // Started after the run to 91 seconds, so the count below covers the call alone.
  engine::log::Capture log;
  f.Ads().ShowInterstitial(2);
  EXPECT_EQ(CountLines(log, "No Interestitial Ads to show"), 1);
  EXPECT_EQ(f.providers[0]->interstitialsShown, 0);
  EXPECT_EQ(f.providers[1]->interstitialsShown, 1);
  // Ready as well, but the search ends at the provider before it.
  EXPECT_EQ(f.providers[2]->interstitialsShown, 0);
}

TEST(Interstitial, AFailedAttemptRestartsTheInterval) {
  AdsFixture f;
  f.RunTo(100);
  engine::log::Capture log;
  f.Ads().ShowInterstitial(0);
  // One line for each of the two providers, neither of which is ready.
  EXPECT_EQ(CountLines(log, "No Interestitial Ads to show"), 2);
  EXPECT_NEAR(f.Ads().adsFullTimestamp(), 100.0, 1e-9);
  f.providers[0]->interstitialReady = true;
  f.RunTo(101);
  f.Ads().ShowInterstitial(0);
  // A provider is ready by now, but just one second has passed since the failed attempt at 100.
  EXPECT_EQ(f.providers[0]->interstitialsShown, 0);
  f.RunTo(190 + kFrame);
  f.Ads().ShowInterstitial(0);
  EXPECT_EQ(f.providers[0]->interstitialsShown, 1);
}

// Both kinds of ad share one timestamp: a video at 500 seconds holds interstitials back up to 590,
// even though another provider would serve them.
TEST(Interstitial, ARewardedVideoBlocksThemForAdsTime) {
  AdsFixture f;
  f.providers[0]->interstitialReady = true;
  f.providers[1]->videoReady = true;
  f.RunTo(500);
  f.Ads().ShowVideoReward([] {});
  EXPECT_NEAR(f.Ads().adsFullTimestamp(), 500.0, 1e-9);
  f.RunTo(590);
  f.Ads().ShowInterstitial(0);
  EXPECT_EQ(f.providers[0]->interstitialsShown, 0) << "blocked up to and including 590";
  f.RunTo(590 + kFrame);
  f.Ads().ShowInterstitial(0);
  EXPECT_EQ(f.providers[0]->interstitialsShown, 1);
}

TEST(Interstitial, GameTimeStandsStillAtTimeScaleZero) {
  AdsFixture f;
  f.providers[0]->interstitialReady = true;
  f.RunTo(80);
  f.runtime->Time().timeScale = 0;
  // 3600 frames are a minute of real time. Had the clock counted them it would stand at 140, well
  // past the limit, but it stays at 80.
  f.Frames(60 * 60);
  f.Ads().ShowInterstitial(0);
  EXPECT_EQ(f.providers[0]->interstitialsShown, 0);
  f.runtime->Time().timeScale = 1;
  f.RunTo(90 + kFrame);
  f.Ads().ShowInterstitial(0);
  EXPECT_EQ(f.providers[0]->interstitialsShown, 1);
}

TEST(RewardedVideo, TheFirstReadyProviderShowsItAndPaysTheReward) {
  AdsFixture f;
  int rewards = 0;
  int closes = 0;
  EXPECT_FALSE(f.Ads().IsRewardVideoAdsReady());
  f.Ads().ShowVideoReward([&] { ++rewards; }, [&] { ++closes; });
  EXPECT_EQ(rewards, 0) << "nothing ready: no callback";
  // A request that no provider can serve must not count as a watched video, so the key is not even
  // created.
  EXPECT_FALSE(f.Prefs().HasKey(AdsController::PP_ADS_COUNT));
  f.providers[0]->videoReady = true;
  f.providers[1]->videoReady = true;
  EXPECT_TRUE(f.Ads().IsRewardVideoAdsReady());
  f.Ads().ShowVideoReward([&] { ++rewards; }, [&] { ++closes; });
  EXPECT_EQ(f.providers[0]->videosShown, 1);
  EXPECT_EQ(f.providers[1]->videosShown, 0);
  EXPECT_EQ(rewards, 1);
  ASSERT_TRUE(f.providers[0]->lastOnAdClosed);
  // The fake keeps the closing callback without running it, so the test can close the ad itself
  // and see that the callback reached the provider.
  f.providers[0]->lastOnAdClosed();
  EXPECT_EQ(closes, 1);
  f.Ads().TestShowVideoReward();
  EXPECT_EQ(f.providers[0]->videosShown, 2);
  // This call passes no closing callback, so the one from the video before must not linger.
  EXPECT_FALSE(f.providers[0]->lastOnAdClosed);
}

TEST(RewardedVideo, AdsCountGrowsAcrossRunsAndSetsTheAdUserTier) {
  AdsFixture f;
  f.providers[1]->videoReady = true;
  f.providers[1]->payReward = false;  // a video counts when shown, whether or not it pays
  for (int i = 0; i < 4; ++i) f.Ads().ShowVideoReward([] {});
  f.Start(2, 2);
  // The restart made new fake providers, so the flag has to be set again, while the stored count
  // goes on from 4.
  f.providers[1]->videoReady = true;
  for (int i = 0; i < 3; ++i) f.Ads().ShowVideoReward([] {});
  EXPECT_EQ(f.Prefs().GetInt(AdsController::PP_ADS_COUNT, 0), 7);
  std::vector<std::string> tiers;
  // Cuts each line before its time stamp, which also takes off the closing brace; the expected
  // texts below therefore end without one.
  for (const std::string& line : AnalyticsLines(f.dir.path()))
    tiers.push_back(line.substr(0, line.find(",\"time\"")));
  const std::string tier2 = R"({"userProperty":"ad_user","value":"tier2")";
  const std::string tier3 = R"({"userProperty":"ad_user","value":"tier3")";
  // One line per video over both runs: numbers 1 to 5 give tier2, and the sixth is the first to
  // give tier3.
  EXPECT_EQ(tiers, (std::vector<std::string>{tier2, tier2, tier2, tier2, tier2, tier3, tier3}));
}

TEST(Banner, GoesToTheFirstProviderOnly) {
  AdsFixture f;
  AdsController& ads = f.Ads();
  ads.LoadBanner();
  ads.ShowBanner();
  // The test raises the flag by hand, so finding it cleared at the end is the work of HideBanner.
  ads.SetBannerShowed(true);
  ads.HideBanner();
  EXPECT_EQ(f.providers[0]->bannerLoads, 1);
  EXPECT_EQ(f.providers[0]->bannerShows, 1);
  EXPECT_EQ(f.providers[0]->bannerHides, 1);
  EXPECT_EQ(f.providers[1]->bannerLoads + f.providers[1]->bannerShows + f.providers[1]->bannerHides, 0);
  EXPECT_FALSE(ads.BannerShowed());
}

TEST(Banner, WithoutProvidersNothingIsAskedAndHidingStillClearsTheFlag) {
  AdsFixture f(0);
  AdsController& ads = f.Ads();
  ads.LoadBanner();
  ads.ShowBanner();
  ads.SetBannerShowed(true);
  ads.HideBanner();
  EXPECT_FALSE(ads.BannerShowed());
}

TEST(DestroyCrossAds, RemovesTheSecondProvider) {
  AdsFixture f(3);
  for (auto* p : f.providers) p->interstitialReady = true;
  // With the first provider not ready, the second would be the next to serve, so a show by the
  // third proves that the second is gone.
  f.providers[0]->interstitialReady = false;
  engine::log::Capture log;
  f.Ads().DestroyCrossAds();
  EXPECT_EQ(CountLines(log, "DestroyCrossAds"), 1);
  f.RunTo(91);
  f.Ads().ShowInterstitial(0);
  EXPECT_EQ(f.providers[1]->interstitialsShown, 0);
  EXPECT_EQ(f.providers[2]->interstitialsShown, 1);
}

// With one provider there is no second to remove, and the remaining one must still serve.
TEST(DestroyCrossAds, OnAOneProviderListChangesNothingAndLogsNothing) {
  AdsFixture f(1);
  f.providers[0]->interstitialReady = true;
  engine::log::Capture log;
  f.Ads().DestroyCrossAds();
  EXPECT_TRUE(log.Lines().empty());
  f.RunTo(91);
  f.Ads().ShowInterstitial(0);
  EXPECT_EQ(f.providers[0]->interstitialsShown, 1);
}

TEST(AdsControllerInstance, TheFirstStaysAcrossSceneLoadsAndALaterCopyRemovesItself) {
  AdsFixture f(1);
  AdsController& first = f.Ads();
  // Four seconds take the start from the splash scene into gameplay, so the controller has been
  // through a scene load.
  f.RunTo(4);
  ASSERT_EQ(f.runtime->ActiveScene(), "Gameplay");
  EXPECT_EQ(&AdsController::Instance(*f.runtime), &first) << "survives the load of the gameplay scene";
  engine::SceneObject& copy = f.runtime->CreateObject("AdsController copy");
  copy.AddComponent<AdsController>();
  // The copy brings a provider of its own, and its removal must not disturb the list of the first
  // controller.
  f.runtime->CreateObject("Provider", &copy).AddComponent<testing::FakeAdsProvider>();
  f.Frames(1);
  EXPECT_EQ(f.runtime->FindObject("AdsController copy"), nullptr);
  EXPECT_EQ(&AdsController::Instance(*f.runtime), &first);
  f.providers[0]->interstitialReady = true;
  f.RunTo(91);
  first.ShowInterstitial(0);
  EXPECT_EQ(f.providers[0]->interstitialsShown, 1) << "the first keeps its providers";
}

TEST(AdsControllerInstance, ADestroyedProviderIsSkipped) {
  AdsFixture f(2);
  f.providers[1]->videoReady = true;
  f.runtime->Destroy(f.providers[0]->Object());
  f.Frames(1);
  int rewards = 0;
  f.Ads().ShowVideoReward([&] { ++rewards; });
  // The search passes over the destroyed first entry and reaches the second, which pays the
  // reward.
  EXPECT_EQ(rewards, 1);
  f.Ads().LoadBanner();  // the banner's provider is gone: nothing to ask
}

}  // namespace
}  // namespace brimlo
