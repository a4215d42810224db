#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "game/ads/ads_data_collection.h"
#include "game/ads/ads_full_condition.h"
#include "game/ads/ads_setting.h"
#include "game/ads/i_ads_interface.h"
#include "game/tools/singleton.h"

namespace brimlo {

// The one place the game asks for ads. Its providers (the IAdsInterface components of its child
// objects, in child order) are asked in turn: the first ready one serves a rewarded video or an
// interstitial, and the first one carries the banner. Interstitials are gated by game time since
// the last attempt or rewarded video and by the player's level, both from the remote ads
// configuration. Also owns the ad quota records and their file "ads_data.dat".
//
// The first controller to start keeps the instance for the whole run and survives scene loads; a
// copy that comes with a later scene destroys itself when it starts. Instance finds the one in the
// loaded scenes before it starts, or makes one without providers when there is none.
class AdsController : public Torvik::Tools::Singleton<AdsController> {
 public:
  // Preference: rewarded videos shown on this device over all runs.
  static constexpr const char* PP_ADS_COUNT = "ads_count";

  bool BannerShowed() const { return _bannerShowed; }
  void SetBannerShowed(bool value) { _bannerShowed = value; }

  // Reads the quota records, or writes fresh ones when the file is missing or cannot be read.
  void LoadAdsData();
  void SaveAdsData();
  // Replaces the quota records by fresh ones and writes them.
  void ResetData();
  void SetAdsFullCooldown(int32_t cooldown) { adsFullCondition_.adsCooldown = cooldown; }

  // The quota operations on the records; OnWatchAdsCompleted also writes the file.
  bool CanShowAds(std::string_view adsName) {
    return adsDataCollection_.CanShowAds(adsName, adsSettings_, WallSeconds());
  }
  void OnWatchAdsCompleted(std::string_view adsName);
  void ResetAdsCount(std::string_view adsName) { adsDataCollection_.ResetAdsCount(adsName); }
  int32_t GetAdsCooldown(std::string_view adsName) {
    return adsDataCollection_.GetAdsCooldown(adsName, adsSettings_, WallSeconds());
  }
  int32_t GetAdsCooldownSecond(std::string_view adsName) {
    return adsDataCollection_.GetAdsCooldownSecond(adsName, adsSettings_, WallSeconds());
  }
  // The last setting of that name, or a setting "default" with quota 1 and cooldown 1800 s.
  AdsSetting GetAdsSettingByName(std::string_view name) const { return FindAdsSetting(adsSettings_, name); }

  bool IsRewardVideoAdsReady() const;
  // Shows a rewarded video from the first ready provider, which runs onUserEarnedReward when the
  // reward is earned; with none ready nothing happens and no callback runs. A video shown restarts
  // the interstitial interval and counts towards "ads_count" and the "ad_user" property.
  void ShowVideoReward(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed = {});
  // `type` names the asking situation; the gate does not consult it.
  void ShowInterstitial(int32_t type);

  // The banner is the first provider's; with no provider these do nothing (HideBanner still clears
  // BannerShowed).
  void ShowBanner();
  void HideBanner();
  void LoadBanner();

  // Takes the cross-promotion source, the second provider, out of the list.
  void DestroyCrossAds();
  // Debug aid: a rewarded video without callbacks.
  void TestShowVideoReward() { ShowVideoReward({}, {}); }

  const std::vector<AdsSetting>& adsSettings() const { return adsSettings_; }
  const AdsFullCondition& adsFullCondition() const { return adsFullCondition_; }
  const AdsDataCollection& adsDataCollection() const { return adsDataCollection_; }
  const std::string& dataPath() const { return dataPath_; }
  // Game time of the last interstitial attempt or rewarded video shown.
  double adsFullTimestamp() const { return adsFullTimestamp_; }

  // Set back to 0 whenever an interstitial is shown.
  int32_t adsFullConditionWinCount = 0;
  int32_t adsFullConditionFailCount = 0;
  int32_t adsFullConditionPauseCount = 0;
  int32_t adsFullConditionGiveUpCount = 0;

 protected:
  // The first controller keeps the instance, so the slot is taken at the start, not on waking.
  void Awake() override {}
  void Start() override;

 private:
  // The providers still alive, in order; a snapshot, so a provider may change the list meanwhile.
  std::vector<IAdsInterface*> LiveProviders() const;
  IAdsInterface* FirstVideoReady() const;
  IAdsInterface* BannerProvider() const;
  double GameTime() const;
  // The wall clock the quota records run on, in seconds since 2000-01-01 UTC.
  double WallSeconds() const;

  std::vector<AdsSetting> adsSettings_;
  AdsFullCondition adsFullCondition_;
  AdsDataCollection adsDataCollection_;
  std::string dataPath_;
  std::vector<engine::Ref<IAdsInterface>> adsController_;
  double adsFullTimestamp_ = 0;
  bool _bannerShowed = false;
};

}  // namespace brimlo
