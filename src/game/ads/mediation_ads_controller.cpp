/*
 * Connects the game's ad requests to the ad network and turns the network's events back into the
 * callers' callbacks. Start obtains and initialises the network, then hooks handlers to its
 * events; OnDestroy takes them off again. A rewarded video rests on two stored callbacks, used up
 * by the rewarded, closed and showFailed events, while a banner goes from LoadBanner through the
 * loaded event to ShowBanner. Later calls look the network up again; without one, readiness reads
 * as false and nothing is asked of it.
 */
#include "game/ads/mediation_ads_controller.h"

#include <utility>

#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "game/ads/ads_controller.h"
#include "game/ads/network/simulated_ad_network.h"
#include "game/gameplay/gameplay_controller.h"

namespace brimlo {
namespace {

// Callers may pass no callback, and invoking an empty std::function would throw
// std::bad_function_call.
void Run(const std::function<void()>& callback) {
  if (callback) callback();
}

// Game time is a sum of frame times; a microsecond keeps moments 15 s apart on paper 15 s apart.
constexpr double kTimeTolerance = 1e-6;

// A handler that only notes the event in the debug log.
auto Note(const char* event) {
  // The generic parameter pack lets one handler fit events with different arguments. Only the
  // pointer is kept, so the text must outlive the handler, as string literals do.
  return [event](const auto&...) { engine::log::Debug("Ad network event: {}", event); };
}

}  // namespace

SimulatedAdNetwork* MediationAdsController::Network() const {
  return GetRuntime().ExistingModule<SimulatedAdNetwork>();
}

// Pairs each subscription with the call that undoes it. The event is held by reference, so the
// stored removal may run only while the network that owns the event exists.
template <class... Args, class Handler>
void MediationAdsController::Listen(engine::Event<Args...>& event, Handler handler) {
  const uint64_t id = event.Add(std::move(handler));
  unsubscribe_.push_back([&event, id] { event.Remove(id); });
}

void MediationAdsController::Start() {
  SimulatedAdNetwork& network = GetRuntime().Module<SimulatedAdNetwork>();
  appKey_ = network.Tuning().appKey;
  network.Init(appKey_);
  Subscribe(network);
  network.ValidateIntegration();
  network.SetAdaptersDebug(true);
  SubscribeBanner(network);
}

void MediationAdsController::Subscribe(SimulatedAdNetwork& network) {
  RewardedVideoEvents& video = network.rewardedVideo;
  Listen(video.opened, Note("rewarded video opened"));
  Listen(video.clicked, Note("rewarded video clicked"));
  Listen(video.closed, [this] { OnVideoClosed(); });
  Listen(video.availabilityChanged, Note("rewarded video availability changed"));
  Listen(video.started, Note("rewarded video started"));
  Listen(video.ended, Note("rewarded video ended"));
  Listen(video.rewarded, [this](const std::string&) { OnRewarded(); });
  Listen(video.showFailed, [this](const AdError& error) { OnVideoShowFailed(error); });
  InterstitialEvents& interstitial = network.interstitial;
  Listen(interstitial.ready, Note("interstitial ready"));
  Listen(interstitial.loadFailed, Note("interstitial load failed"));
  Listen(interstitial.showSucceeded, Note("interstitial show succeeded"));
  Listen(interstitial.showFailed, Note("interstitial show failed"));
  Listen(interstitial.clicked, Note("interstitial clicked"));
  Listen(interstitial.opened, Note("interstitial opened"));
  Listen(interstitial.closed, Note("interstitial closed"));
}

void MediationAdsController::SubscribeBanner(SimulatedAdNetwork& network) {
  BannerEvents& banner = network.banner;
  Listen(banner.loaded, [this] { OnBannerLoaded(); });
  Listen(banner.loadFailed, [this](const AdError& error) { OnBannerLoadFailed(error); });
  Listen(banner.clicked, Note("banner clicked"));
  Listen(banner.screenPresented, Note("banner screen presented"));
  Listen(banner.screenDismissed, Note("banner screen dismissed"));
  Listen(banner.leftApplication, Note("banner left the application"));
}

void MediationAdsController::OnDestroy() {
  // Without the network its events are gone with it.
  if (Network())
    for (const auto& remove : unsubscribe_) remove();
  unsubscribe_.clear();
}

void MediationAdsController::Update() {
  // The stamp starts at 0 and moves to the current time at each poll, so a poll at 15.02 s puts
  // the next one past 30.02 s. Polling while an interstitial is loading or showing starts nothing,
  // because the network then ignores LoadInterstitial.
  const double now = GetRuntime().Time().time;
  if (now - timeStamp_ <= kInterstitialPollSeconds + kTimeTolerance) return;
  timeStamp_ = now;
  SimulatedAdNetwork* network = Network();
  if (network && !network->IsInterstitialReady()) network->LoadInterstitial();
}

bool MediationAdsController::IsVideoRewardAdsReady() {
  const SimulatedAdNetwork* network = Network();
  return network && network->IsRewardedVideoAvailable();
}

void MediationAdsController::LoadRewardedVideo() {
  engine::log::Warning(
      "The mediation ads source loads its rewarded videos by itself; the request is ignored");
}

void MediationAdsController::ShowVideoAds(std::function<void()> onUserEarnedReward,
                                          std::function<void()> onAdClosed) {
  onUserEarnedReward_ = std::move(onUserEarnedReward);
  onAdClosed_ = std::move(onAdClosed);
  if (SimulatedAdNetwork* network = Network()) network->ShowRewardedVideo(kPlacement);
}

void MediationAdsController::OnRewarded() {
  // Emptying the member before the call makes the reward run at most once per ShowVideoAds,
  // however often the event comes.
  Run(std::exchange(onUserEarnedReward_, {}));
}

// Relies on the network raising rewarded before closed: a played video's reward has already run by
// now. The close callback is moved out before it runs, so if it calls ShowVideoAds again, the new
// callbacks are kept.
void MediationAdsController::OnVideoClosed() {
  // A video closed before it played pays nothing.
  onUserEarnedReward_ = {};
  Run(std::exchange(onAdClosed_, {}));
}

// A refused show raises showFailed and no closed event, so the close path runs from here to let
// the caller go on unpaid.
void MediationAdsController::OnVideoShowFailed(const AdError& error) {
  // The video already playing pays the latest caller when it ends.
  if (error.code == AdError::kVideoPlaying) return;
  engine::log::Info("Rewarded video show failed: {}", error.description);
  OnVideoClosed();
}

bool MediationAdsController::IsInterstitialAdsReady() {
  const SimulatedAdNetwork* network = Network();
  return network && network->IsInterstitialReady();
}

void MediationAdsController::LoadInterstitial() {
  if (SimulatedAdNetwork* network = Network()) network->LoadInterstitial();
}

void MediationAdsController::ShowInterstitial() {
  if (SimulatedAdNetwork* network = Network()) network->ShowInterstitial();
}

void MediationAdsController::ShowBanner() {
  if (AdsController* ads = AdsController::Existing(GetRuntime())) ads->SetBannerShowed(true);
  engine::log::Info("show banner");
  if (SimulatedAdNetwork* network = Network()) network->DisplayBanner();
  // The tray is placed last, because the strip's height reads 0 until the banner is on screen.
  ReplaceTray();
}

void MediationAdsController::HideBanner() {
  if (SimulatedAdNetwork* network = Network()) {
    network->HideBanner();
    // This also drops the loaded banner, so showing one again takes a new LoadBanner.
    network->DestroyBanner();
  }
  ReplaceTray();
}

void MediationAdsController::LoadBanner() {
  if (bannerLoadPending_) {
    engine::log::Info("A banner is loading already");
    return;
  }
  engine::log::Info("Load banner");
  SimulatedAdNetwork* network = Network();
  if (!network) return;
  // Only the loaded or loadFailed event clears this flag, so it is set only once there is a
  // network to raise them.
  bannerLoadPending_ = true;
  network->LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
}

void MediationAdsController::DestroyBanner() {
  if (SimulatedAdNetwork* network = Network()) network->DestroyBanner();
}

void MediationAdsController::OnBannerLoaded() {
  bannerLoadPending_ = false;
  engine::log::Info("Banner Loaded");
  ShowBanner();
}

void MediationAdsController::OnBannerLoadFailed(const AdError& error) {
  bannerLoadPending_ = false;
  engine::log::Info("Banner load failed: {} {}", error.description, ToJson(error).dump());
}

void MediationAdsController::ReplaceTray() const {
  if (GameplayController* gameplay = GameplayController::Existing(GetRuntime()))
    gameplay->SetItemContainerPosition();
}

}  // namespace brimlo
