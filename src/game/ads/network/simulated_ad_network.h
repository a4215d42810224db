#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/random.h"
#include "engine/routine/routine.h"
#include "game/ads/network/ad_network_events.h"
#include "game/ads/network/ad_network_settings.h"

namespace engine {
class Runtime;
}

namespace brimlo {

class AdPresenter;

enum class BannerSize { Smart };
enum class BannerPosition { Bottom };

// The ad network the game talks to, simulated on this machine: one per run, made on first use
// (Runtime::Module). Loads complete after a real-time latency and succeed with the fill rate, drawn
// from a random stream of its own, so a seeded run repeats and the game's own draws stay as they
// are. Once initialised it keeps a rewarded video loaded by itself. Ads are put on screen by the
// presenter set from outside; without one nothing shows. Every event comes on the game thread, in
// a later step than the call that caused it.
class SimulatedAdNetwork {
 public:
  explicit SimulatedAdNetwork(engine::Runtime& runtime);
  ~SimulatedAdNetwork();
  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

  // The key must be exactly 9 lower-case hexadecimal characters; with any other the network logs
  // one error and stays uninitialised: nothing loads or shows.
  void Init(const std::string& appKey);
  bool Initialised() const { return initialised_; }
  // Writes what it finds about the set-up to the log.
  void ValidateIntegration() const;
  // Log lines for every load and show.
  void SetAdaptersDebug(bool enabled) { debug_ = enabled; }

  // Loaded ads count as there only with a presenter to show them on.
  bool IsRewardedVideoAvailable() const { return presenter_ && video_ == UnitState::Ready; }
  void ShowRewardedVideo(const std::string& placement);
  bool IsInterstitialReady() const { return presenter_ && interstitial_ == UnitState::Ready; }
  void LoadInterstitial();
  void ShowInterstitial();
  void LoadBanner(BannerSize size, BannerPosition position);
  void DisplayBanner();
  void HideBanner();
  void DestroyBanner();

  void SetPresenter(AdPresenter* presenter) { presenter_ = presenter; }
  AdPresenter* Presenter() const { return presenter_; }
  const AdNetworkTuning& Tuning() const { return tuning_; }

  RewardedVideoEvents rewardedVideo;
  InterstitialEvents interstitial;
  BannerEvents banner;

 private:
  enum class UnitState { Empty, Loading, Ready, Showing };

  void LoadRewardedVideo();
  // Why a full-screen ad whose unit is in `state` cannot show now, or code 0 when it can.
  AdError ShowRefusal(UnitState state) const;
  // Fills the unit after the latency, raising `loaded` or `failed`; fails at once uninitialised.
  void LoadUnit(UnitState& state, const char* unit, engine::Event<>& loaded,
                engine::Event<const AdError&>& failed);
  // Runs `done(filled)` once the latency has passed.
  void StartLoad(const char* what, std::function<void(bool filled)> done);
  engine::Routine ILoad(double seconds, std::function<void(bool)> done);
  engine::Routine IRetryRewardedVideo();
  // Raises an event from the next frame's posted work, not inside the running call.
  void Deliver(std::function<void()> raise);
  // Wraps a presenter's callback so that it does nothing once the network is gone.
  template <class... Args>
  std::function<void(Args...)> WhileAlive(std::function<void(Args...)> f);
  void Trace(const std::string& line) const;

  engine::Runtime& runtime_;
  AdNetworkTuning tuning_;
  engine::Random random_;
  AdPresenter* presenter_ = nullptr;
  bool initialised_ = false;
  bool debug_ = false;
  UnitState video_ = UnitState::Empty;
  UnitState interstitial_ = UnitState::Empty;
  UnitState banner_ = UnitState::Empty;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace brimlo
