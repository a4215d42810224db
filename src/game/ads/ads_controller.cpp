/*
 * Routes the game's ad requests to the providers found among the child objects and keeps the quota
 * records in step with their file. Start collects the providers and sets the file path before
 * loading, since saving needs that path. Rewarded videos and interstitials share one game-time
 * timestamp, so either kind delays the next interstitial. Quotas run on wall time instead, which
 * lets them carry over between runs.
 */
#include "game/ads/ads_controller.h"

#include <filesystem>
#include <limits>
#include <memory>
#include <utility>

#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "game/ads/ads_data_file.h"
#include "game/core/data_controller.h"
#include "game/services/analytics/analytics_catalogue.h"
#include "game/services/analytics/tracking.h"
#include "game/services/remote_config/remote_config_controller.h"
#include "game/tools/tools.h"

namespace brimlo {
namespace {

// A player with more rewarded videos than this on the device is reported as "tier3".
constexpr int32_t kTier2MaxVideos = 5;
// Game time is a sum of frame times, so moments 90 s apart on paper can differ by a rounding error;
// a microsecond is far below a frame and far above that error, even after a day of play.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

void AdsController::Start() {
  // A copy that fails to get the slot stops here, before it can collect providers or touch the
  // data file.
  if (!TakeSlotOrLeave()) return;
  GetRuntime().DontDestroyOnLoad(Object());
  dataPath_ = (GetRuntime().Platform().DataFolder() / kAdsDataFileName).string();
  for (engine::SceneObject* child : Object().Children()) {
    for (const auto& component : child->Components()) {
      if (auto* provider = dynamic_cast<IAdsInterface*>(component.get())) {
        // Shares the component's lifetime, so the entry reads null once the child is destroyed.
        adsController_.emplace_back(std::shared_ptr<IAdsInterface>(component, provider));
        // One provider per child: further matching components on the same child are ignored.
        break;
      }
    }
  }
  LoadAdsData();
}

void AdsController::LoadAdsData() {
  // Settings come first because ResetData builds the fresh records from them.
  adsSettings_ = {AdsSetting{}};
  adsFullCondition_ = AdsFullCondition{};
  std::error_code error;
  // The error code keeps a failed check from throwing; such a file counts as missing and is
  // replaced by fresh records.
  if (!dataPath_.empty() && std::filesystem::exists(dataPath_, error)) {
    AdsDataFileRead read = ReadAdsDataFile(dataPath_);
    if (read.collection) {
      adsDataCollection_ = std::move(*read.collection);
    } else {
      engine::log::Error("The ads data file {} cannot be read ({}); fresh records replace it", dataPath_,
                         read.error);
      ResetData();
    }
  } else {
    ResetData();
  }
  // Runs for loaded and fresh records alike. Whatever it changes stays in memory until the next
  // save.
  adsDataCollection_.UpdateAdsCollection(adsSettings_);
}

void AdsController::SaveAdsData() {
  if (dataPath_.empty()) {
    engine::log::Warning("The ads data are not written: the ads controller has not started");
    return;
  }
  std::string error;
  if (!WriteAdsDataFile(dataPath_, adsDataCollection_, error))
    engine::log::Error("The ads data could not be written: {}", error);
}

void AdsController::ResetData() {
  adsDataCollection_ = AdsDataCollection(adsSettings_);
  SaveAdsData();
}

void AdsController::OnWatchAdsCompleted(std::string_view adsName) {
  adsDataCollection_.OnWatchAdsCompleted(adsName, WallSeconds());
  SaveAdsData();
}

double AdsController::WallSeconds() const {
  return Torvik::Tools::Tools::ConvertToUnixTime(GetRuntime().GetClock().UtcNow());
}

std::vector<IAdsInterface*> AdsController::LiveProviders() const {
  std::vector<IAdsInterface*> live;
  // Get gives null for a destroyed provider, so its entry is skipped while the others keep their
  // order.
  for (const auto& provider : adsController_)
    if (IAdsInterface* p = provider.Get()) live.push_back(p);
  return live;
}

IAdsInterface* AdsController::FirstVideoReady() const {
  for (IAdsInterface* provider : LiveProviders())
    if (provider->IsVideoRewardAdsReady()) return provider;
  return nullptr;
}

bool AdsController::IsRewardVideoAdsReady() const {
  return FirstVideoReady() != nullptr;
}

void AdsController::ShowVideoReward(std::function<void()> onUserEarnedReward,
                                    std::function<void()> onAdClosed) {
  IAdsInterface* ready = FirstVideoReady();
  if (!ready) return;
  ready->ShowVideoAds(std::move(onUserEarnedReward), std::move(onAdClosed));
  adsFullTimestamp_ = GameTime();
  engine::PreferenceStore& prefs = GetRuntime().Platform().Prefs();
  const int32_t stored = prefs.GetInt(PP_ADS_COUNT, 0);
  // The count stops at the largest int32_t, as adding 1 there would overflow.
  const int32_t count = stored < std::numeric_limits<int32_t>::max() ? stored + 1 : stored;
  prefs.SetInt(PP_ADS_COUNT, count);
  // Uses the count including this video: the 5th still reports tier 2, the 6th tier 3.
  Tracking::SetUserProperty(GetRuntime(), Analytics::USER_PROPERTY_AD_USER,
                            count <= kTier2MaxVideos ? Analytics::AD_USER_TIER2 : Analytics::AD_USER_TIER3);
}

void AdsController::ShowInterstitial(int32_t /*type*/) {
  const std::shared_ptr<const AdsConfigRemote> config =
      RemoteConfigController::Instance(GetRuntime()).adsConfig();
  const double now = GameTime();
  // The interval must be exceeded, not just reached. With adsTime 90 and the last timestamp at 10,
  // a call at 100 returns, while one at 100.02 passes. Returning here or at the level check leaves
  // the timestamp alone, so refused calls do not prolong the wait.
  if (now - adsFullTimestamp_ <= config->adsTime + kTimeTolerance) return;
  if (DataController::Instance(GetRuntime()).Level() < config->levelShow) return;
  for (IAdsInterface* provider : LiveProviders()) {
    if (!provider->IsInterstitialAdsReady()) {
      engine::log::Info("No Interestitial Ads to show");
      continue;
    }
    // The counters are cleared only once a ready provider is found; an attempt that finds none
    // keeps them.
    adsFullConditionWinCount = 0;
    adsFullConditionFailCount = 0;
    adsFullConditionPauseCount = 0;
    adsFullConditionGiveUpCount = 0;
    provider->ShowInterstitial();
    Tracking::TrackLevel(GetRuntime(), Analytics::EVENT_FULL_AD);
    break;
  }
  // Reached even when no provider was ready, so a failed attempt also starts a full new interval.
  adsFullTimestamp_ = now;
}

IAdsInterface* AdsController::BannerProvider() const {
  // Looks at the first entry only: if that provider has been destroyed the result is null, and the
  // banner does not move to the next one.
  return adsController_.empty() ? nullptr : adsController_.front().Get();
}

void AdsController::ShowBanner() {
  if (IAdsInterface* provider = BannerProvider()) provider->ShowBanner();
}

void AdsController::HideBanner() {
  if (IAdsInterface* provider = BannerProvider()) provider->HideBanner();
  SetBannerShowed(false);
}

void AdsController::LoadBanner() {
  if (IAdsInterface* provider = BannerProvider()) provider->LoadBanner();
}

void AdsController::DestroyCrossAds() {
  // With one provider or none there is no second entry to erase, and the banner's provider at the
  // front stays.
  if (adsController_.size() <= 1) return;
  adsController_.erase(adsController_.begin() + 1);
  engine::log::Info("DestroyCrossAds");
}

double AdsController::GameTime() const {
  return GetRuntime().Time().time;
}

}  // namespace brimlo
