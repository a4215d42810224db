#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "game/ads/i_ads_interface.h"

namespace brimlo {

class SimulatedAdNetwork;
struct AdError;

// The first ad source of the ads controller: rewarded videos, interstitials and the banner from the
// ad network. It initialises the network when it starts, keeps an interstitial loaded by asking
// every 15 s of game time, pays the reward of the last ShowVideoAds once the network reports it,
// and shows the banner as soon as one has loaded, making room for it in the level's layout.
class MediationAdsController : public engine::Component, public IAdsInterface {
 public:
  // Game seconds between two interstitial polls.
  static constexpr double kInterstitialPollSeconds = 15;
  static constexpr const char* kPlacement = "DefaultRewardedVideo";

  bool IsVideoRewardAdsReady() override;
  // Not offered by this source: logs and does nothing.
  void LoadRewardedVideo() override;
  // Replaces the callbacks of an earlier call. The reward runs once, when the video has played;
  // onAdClosed runs when it closes or cannot show.
  void ShowVideoAds(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed) override;
  bool IsInterstitialAdsReady() override;
  void LoadInterstitial() override;
  void ShowInterstitial() override;
  void ShowBanner() override;
  void HideBanner() override;
  // A load asked for while another is under way is not asked again.
  void LoadBanner() override;
  void DestroyBanner();

  const std::string& appKey() const { return appKey_; }
  double timeStamp() const { return timeStamp_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The network, unless none was ever made (no ads in this run).
  SimulatedAdNetwork* Network() const;
  template <class... Args, class Handler>
  void Listen(engine::Event<Args...>& event, Handler handler);
  void Subscribe(SimulatedAdNetwork& network);
  void SubscribeBanner(SimulatedAdNetwork& network);
  void OnRewarded();
  void OnVideoClosed();
  void OnVideoShowFailed(const AdError& error);
  void OnBannerLoaded();
  void OnBannerLoadFailed(const AdError& error);
  // Fits the level's box and tray to the screen left above the banner.
  void ReplaceTray() const;

  std::string appKey_;
  std::function<void()> onUserEarnedReward_;
  std::function<void()> onAdClosed_;
  double timeStamp_ = 0;
  bool bannerLoadPending_ = false;
  // Each takes one of this adapter's handlers off the network's events.
  std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace brimlo
