#pragma once
#include <functional>
#include <utility>

#include "game/ads/ad_presenter.h"

namespace brimlo::testing {

// Puts nothing on screen: it holds the ad shown until the test closes it, and shows a banner strip
// of a fixed height.
struct FakeAdPresenter : AdPresenter {
  static constexpr float kBannerHeight = 150;

  int videosShown = 0;
  int interstitialsShown = 0;
  double lastVideoSeconds = 0;
  double lastClosableAfter = 0;
  bool bannerShown = false;
  std::function<void(bool)> closeVideo;
  std::function<void()> closeInterstitial;

  void ShowRewardedVideo(double seconds, std::function<void(bool played)> closed) override {
    ++videosShown;
    lastVideoSeconds = seconds;
    closeVideo = std::move(closed);
  }
  void ShowInterstitial(double closableAfterSeconds, std::function<void()> closed) override {
    ++interstitialsShown;
    lastClosableAfter = closableAfterSeconds;
    closeInterstitial = std::move(closed);
  }
  bool FullScreenUp() const override { return closeVideo || closeInterstitial; }
  void ShowBanner() override { bannerShown = true; }
  void HideBanner() override { bannerShown = false; }
  bool BannerShown() const override { return bannerShown; }
  float BannerHeightPixels() const override { return bannerShown ? kBannerHeight : 0; }

  // The player closes the video, after it played or early.
  void CloseVideo(bool played) { std::exchange(closeVideo, {})(played); }
  void CloseInterstitial() { std::exchange(closeInterstitial, {})(); }
};

}  // namespace brimlo::testing
