#pragma once
#include <functional>

namespace brimlo {

// A source of ads for the ads controller. Providers are components on the controller's child
// objects; the controller asks them in child order. Callbacks take no arguments and may be empty.
class IAdsInterface {
 public:
  virtual ~IAdsInterface() = default;

  virtual bool IsVideoRewardAdsReady() = 0;
  virtual void LoadRewardedVideo() = 0;
  // Runs onUserEarnedReward once the player has earned the reward.
  virtual void ShowVideoAds(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed) = 0;
  virtual bool IsInterstitialAdsReady() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // Loads a banner, which displays once loaded.
  virtual void LoadBanner() = 0;

 protected:
  IAdsInterface() = default;
  IAdsInterface(const IAdsInterface&) = default;
  IAdsInterface& operator=(const IAdsInterface&) = default;
};

}  // namespace brimlo
