#pragma once
#include <functional>

#include "engine/scene/component.h"
#include "game/ads/i_ads_interface.h"

namespace brimlo::testing {

// An ad source whose readiness the test sets and whose calls it counts. A rewarded video shown pays
// its reward at once unless payReward is false; then the test may pay it later through heldReward.
struct FakeAdsProvider : engine::Component, IAdsInterface {
  bool videoReady = false;
  bool interstitialReady = false;
  bool payReward = true;

  int videosShown = 0;
  int interstitialsShown = 0;
  int bannerLoads = 0;
  int bannerShows = 0;
  int bannerHides = 0;
  std::function<void()> lastOnAdClosed;
  std::function<void()> heldReward;

  bool IsVideoRewardAdsReady() override { return videoReady; }
  void LoadRewardedVideo() override {}
  void ShowVideoAds(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed) override {
    ++videosShown;
    lastOnAdClosed = std::move(onAdClosed);
    if (!payReward)
      heldReward = std::move(onUserEarnedReward);
    else if (onUserEarnedReward)
      onUserEarnedReward();
  }
  bool IsInterstitialAdsReady() override { return interstitialReady; }
  void LoadInterstitial() override {}
  void ShowInterstitial() override { ++interstitialsShown; }
  void ShowBanner() override { ++bannerShows; }
  void HideBanner() override { ++bannerHides; }
  void LoadBanner() override { ++bannerLoads; }
};

}  // namespace brimlo::testing
