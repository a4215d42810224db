#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/ads/ads_data.h"
#include "game/ads/ads_setting.h"

namespace brimlo {

// The quota records of every kind of ad, in the order of the settings they were built from; the
// content of the ads data file.
struct AdsDataCollection {
  std::vector<AdsData> adsCollection;

  AdsDataCollection() = default;
  // One new record per setting: count 0, never shown.
  explicit AdsDataCollection(const std::vector<AdsSetting>& settings);

  // Merges a loaded collection with the settings by name: it becomes one record per setting, in the
  // settings' order, each the stored record of that name if there is one (the last of them), else a
  // new one. Stored records of a name no setting has are dropped, with a log line.
  void UpdateAdsCollection(const std::vector<AdsSetting>& settings);

  // The operations of the record of that name, with the quota and cooldown of the record's setting
  // among `settings` and the wall clock `now` (see AdsData). A name without a record answers from a
  // throwaway record "default" that was never shown, and what is recorded on it is lost.
  bool CanShowAds(std::string_view adsName, const std::vector<AdsSetting>& settings, double now);
  void OnWatchAdsCompleted(std::string_view adsName, double now);
  void ResetAdsCount(std::string_view adsName);
  int32_t GetAdsCooldown(std::string_view adsName, const std::vector<AdsSetting>& settings, double now);
  int32_t GetAdsCooldownSecond(std::string_view adsName, const std::vector<AdsSetting>& settings, double now);

  // The last record of that name, or null.
  AdsData* GetAdsDataByName(std::string_view name);

  template <class V>
  void Fields(V& v) {
    v("adsCollection", adsCollection);
  }

 private:
  template <class F>
  decltype(auto) WithAdsData(std::string_view name, F&& operation) {
    if (AdsData* found = GetAdsDataByName(name)) return operation(*found);
    AdsData throwaway("default");
    return operation(throwaway);
  }
};

}  // namespace brimlo
