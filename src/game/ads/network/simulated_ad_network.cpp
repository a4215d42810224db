/*
 * Simulates an ad network with one rewarded video, one interstitial and one banner, each with its
 * own state. A load waits in a routine, draws whether it is filled and sets the state; a
 * full-screen show checks for a refusal, hands the ad to the presenter and gets a callback when it
 * closes. Init has to succeed before loads start. Rewarded videos then reload by themselves after
 * a close or a failed fill, while the other two load on request.
 */
#include "game/ads/network/simulated_ad_network.h"

#include <utility>

#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "game/ads/ad_presenter.h"
#include "game/ads/network/mediation_app_key.h"

namespace brimlo {
namespace {

// The network's own random stream among the runtime's.
constexpr uint64_t kRandomStream = 0xad;
// A rewarded video that found no fill is asked for again after this many real seconds.
constexpr double kVideoRetrySeconds = 10;
constexpr double kInterstitialClosableSeconds = 2;

AdError Error(int code, std::string description) {
  return AdError{code, std::move(description)};
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(engine::Runtime& runtime)
    : runtime_(runtime),
      tuning_(AdNetworkSettings::ReadTuning(runtime.Platform().GetSettings())),
      random_(runtime.MakeRandomStream(kRandomStream)) {}

SimulatedAdNetwork::~SimulatedAdNetwork() {
  *alive_ = false;
}

// A call after success does nothing, so the chain of video loads is started once. A rejected key
// leaves initialised_ false, and a later call with a valid key can still succeed.
void SimulatedAdNetwork::Init(const std::string& appKey) {
  if (initialised_) return;
  if (!IsMediationAppKey(appKey)) {
    engine::log::Error(
        "The setting {} is not 9 lower-case hexadecimal characters; the ad network stays uninitialised "
        "and no ad loads or shows",
        AdNetworkSettings::kAppKey);
    return;
  }
  initialised_ = true;
  LoadRewardedVideo();
}

void SimulatedAdNetwork::ValidateIntegration() const {
  engine::log::Info("Ad network integration: {}, fill rate {}, load latency {} s, videos of {} s",
                    initialised_ ? "initialised" : "not initialised", tuning_.fillRate,
                    tuning_.latencySeconds, tuning_.videoSeconds);
  if (!presenter_) engine::log::Warning("Ad network integration: no presenter yet; no ad can show");
}

void SimulatedAdNetwork::Trace(const std::string& line) const {
  if (debug_) engine::log::Debug("Ad network: {}", line);
}

void SimulatedAdNetwork::Deliver(std::function<void()> raise) {
  runtime_.Queue().Post(WhileAlive(std::move(raise)));
}

// The weak pointer does not keep the flag alive past the network. Locking fails once alive_ is
// gone, and the flag itself, set to false in the destructor's body, covers the time while members
// are being torn down.
template <class... Args>
std::function<void(Args...)> SimulatedAdNetwork::WhileAlive(std::function<void(Args...)> f) {
  return [alive = std::weak_ptr<bool>(alive_), f = std::move(f)](Args... args) {
    const auto flag = alive.lock();
    if (flag && *flag) f(args...);
  };
}

engine::Routine SimulatedAdNetwork::ILoad(double seconds, std::function<void(bool)> done) {
  co_await engine::WaitRealSeconds(seconds);
  // A draw for every load, filled or not, so the stream does not depend on the fill rate's value.
  const float draw = random_.Value();
  // With a fill rate of 0.3 a draw of 0.25 fills and one of 0.5 does not. At 1.0 the draw's value
  // does not matter and the load succeeds.
  done(tuning_.fillRate >= 1.0 || draw < tuning_.fillRate);
}

void SimulatedAdNetwork::StartLoad(const char* what, std::function<void(bool filled)> done) {
  Trace(std::string("loading the ") + what);
  runtime_.Routines().Start(ILoad(tuning_.latencySeconds, std::move(done)));
}

// A load without fill leads to a retry, which calls this again. With a latency of 1 s, a load
// begun at 0 s fails at 1 s and starts again at about 11 s.
void SimulatedAdNetwork::LoadRewardedVideo() {
  video_ = UnitState::Loading;
  StartLoad("rewarded video", [this](bool filled) {
    if (!filled) {
      Trace("no rewarded video to fill");
      video_ = UnitState::Empty;
      runtime_.Routines().Start(IRetryRewardedVideo());
      return;
    }
    video_ = UnitState::Ready;
    rewardedVideo.availabilityChanged.Invoke(true);
  });
}

engine::Routine SimulatedAdNetwork::IRetryRewardedVideo() {
  co_await engine::WaitRealSeconds(kVideoRetrySeconds);
  if (video_ == UnitState::Empty) LoadRewardedVideo();
}

// The order decides which reason is reported. A playing video comes first, so the controller can
// tell code 1037 from other refusals and keep its callbacks. The presenter is tested last, so code
// 0 also promises callers a presenter they can use without a check.
AdError SimulatedAdNetwork::ShowRefusal(UnitState state) const {
  if (!initialised_) return Error(AdError::kNotInitialised, "the ad network is not initialised");
  if (video_ == UnitState::Showing) return Error(AdError::kVideoPlaying, "a rewarded video is playing");
  if (interstitial_ == UnitState::Showing || (presenter_ && presenter_->FullScreenUp()))
    return Error(AdError::kFullScreenUp, "a full-screen ad is up");
  if (state != UnitState::Ready) return Error(AdError::kNothingLoaded, "no ad is loaded");
  if (!presenter_) return Error(AdError::kNoPresenter, "there is nothing to show the ad on");
  return {};
}

void SimulatedAdNetwork::ShowRewardedVideo(const std::string& placement) {
  if (AdError refusal = ShowRefusal(video_); refusal.code != 0) {
    Trace("rewarded video refused: " + refusal.description);
    Deliver([this, refusal] { rewardedVideo.showFailed.Invoke(refusal); });
    return;
  }
  Trace("showing a rewarded video at " + placement);
  video_ = UnitState::Showing;
  // Posted before the presenter is called, so the opening events are queued ahead of the closing
  // ones even if the ad closed at once.
  Deliver([this] {
    rewardedVideo.availabilityChanged.Invoke(false);
    rewardedVideo.opened.Invoke();
    rewardedVideo.started.Invoke();
  });
  presenter_->ShowRewardedVideo(tuning_.videoSeconds,
                                WhileAlive(std::function<void(bool)>([this, placement](bool played) {
                                  video_ = UnitState::Empty;
                                  // Rewarded has to come before closed, because the controller
                                  // drops the reward callback on closed. A video that did not play
                                  // raises closed alone.
                                  Deliver([this, placement, played] {
                                    if (played) {
                                      rewardedVideo.rewarded.Invoke(placement);
                                      rewardedVideo.ended.Invoke();
                                    }
                                    rewardedVideo.closed.Invoke();
                                  });
                                  LoadRewardedVideo();
                                })));
}

// The load finishes after this call returns and holds state, loaded and failed by reference, so
// they must be members of the network and not locals.
void SimulatedAdNetwork::LoadUnit(UnitState& state, const char* unit, engine::Event<>& loaded,
                                  engine::Event<const AdError&>& failed) {
  if (!initialised_) {
    Deliver(
        [&failed] { failed.Invoke(Error(AdError::kNotInitialised, "the ad network is not initialised")); });
    return;
  }
  state = UnitState::Loading;
  StartLoad(unit, [&state, unit, &loaded, &failed](bool filled) {
    // The state is set before the event, because the banner's loaded handler goes on to
    // DisplayBanner, which needs Ready.
    state = filled ? UnitState::Ready : UnitState::Empty;
    if (filled)
      loaded.Invoke();
    else
      failed.Invoke(Error(AdError::kNoFill, std::string("no ") + unit + " to fill"));
  });
}

void SimulatedAdNetwork::LoadInterstitial() {
  // Uninitialised calls go through to LoadUnit, which reports the failure; otherwise a load starts
  // only from Empty.
  if (initialised_ && interstitial_ != UnitState::Empty) return;
  LoadUnit(interstitial_, "interstitial", interstitial.ready, interstitial.loadFailed);
}

void SimulatedAdNetwork::ShowInterstitial() {
  if (AdError refusal = ShowRefusal(interstitial_); refusal.code != 0) {
    Trace("interstitial refused: " + refusal.description);
    Deliver([this, refusal] { interstitial.showFailed.Invoke(refusal); });
    return;
  }
  Trace("showing an interstitial");
  interstitial_ = UnitState::Showing;
  Deliver([this] {
    interstitial.opened.Invoke();
    interstitial.showSucceeded.Invoke();
  });
  presenter_->ShowInterstitial(kInterstitialClosableSeconds, WhileAlive(std::function<void()>([this] {
                                 interstitial_ = UnitState::Empty;
                                 Deliver([this] { interstitial.closed.Invoke(); });
                               })));
}

void SimulatedAdNetwork::LoadBanner(BannerSize /*size*/, BannerPosition /*position*/) {
  if (initialised_ && banner_ == UnitState::Loading) return;
  if (initialised_ && !presenter_) {
    Deliver([this] {
      banner.loadFailed.Invoke(Error(AdError::kNoPresenter, "there is nothing to show the banner on"));
    });
    return;
  }
  LoadUnit(banner_, "banner", banner.loaded, banner.loadFailed);
}

void SimulatedAdNetwork::DisplayBanner() {
  if (banner_ != UnitState::Ready || !presenter_) {
    Trace("no banner to display");
    return;
  }
  presenter_->ShowBanner();
}

void SimulatedAdNetwork::HideBanner() {
  if (presenter_ && presenter_->BannerShown()) presenter_->HideBanner();
}

void SimulatedAdNetwork::DestroyBanner() {
  HideBanner();
  // A shown banner stays Ready, so this covers one on screen too. A load under way is left to
  // finish and still raises its event.
  if (banner_ == UnitState::Ready) banner_ = UnitState::Empty;
}

}  // namespace brimlo
