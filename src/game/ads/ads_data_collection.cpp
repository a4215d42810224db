/*
 * Looks after the quota records by name. Each public operation finds its record through
 * WithAdsData and runs a small lambda on it, so the counting rules stay in AdsData.
 * UpdateAdsCollection rebuilds the list around the current settings.
 */
#include "game/ads/ads_data_collection.h"

#include "engine/platform/log.h"

namespace brimlo {

AdsDataCollection::AdsDataCollection(const std::vector<AdsSetting>& settings) {
  adsCollection.reserve(settings.size());
  for (const AdsSetting& setting : settings) adsCollection.emplace_back(setting.adsName);
}

void AdsDataCollection::UpdateAdsCollection(const std::vector<AdsSetting>& settings) {
  AdsDataCollection fresh(settings);
  // This loop searches the old list and the next one the fresh list, so the old list must stay
  // whole until the final move. With settings A, B and stored B, C the result is a new A and the
  // stored B; C is logged.
  for (AdsData& record : fresh.adsCollection)
    if (const AdsData* stored = GetAdsDataByName(record.adsName)) record = *stored;
  for (const AdsData& stored : adsCollection)
    if (!fresh.GetAdsDataByName(stored.adsName))
      engine::log::Warning("The ads data hold a record '{}' of no known kind of ad; it is dropped",
                           stored.adsName);
  adsCollection = std::move(fresh.adsCollection);
}

bool AdsDataCollection::CanShowAds(std::string_view adsName, const std::vector<AdsSetting>& settings,
                                   double now) {
  // The setting is looked up by the record's own name, so an unknown name is judged by the limits
  // of "default".
  return WithAdsData(
      adsName, [&](AdsData& data) { return data.CanShowAds(FindAdsSetting(settings, data.adsName), now); });
}

void AdsDataCollection::OnWatchAdsCompleted(std::string_view adsName, double now) {
  WithAdsData(adsName, [now](AdsData& data) { data.OnShowAds(now); });
}

void AdsDataCollection::ResetAdsCount(std::string_view adsName) {
  // The time stamp stays, so a running cooldown still applies.
  WithAdsData(adsName, [](AdsData& data) { data.adsCount = 0; });
}

int32_t AdsDataCollection::GetAdsCooldown(std::string_view adsName, const std::vector<AdsSetting>& settings,
                                          double now) {
  return WithAdsData(adsName, [&](AdsData& data) {
    return data.GetAdsCooldown(FindAdsSetting(settings, data.adsName), now);
  });
}

int32_t AdsDataCollection::GetAdsCooldownSecond(std::string_view adsName,
                                                const std::vector<AdsSetting>& settings, double now) {
  return WithAdsData(adsName, [&](AdsData& data) {
    return data.GetAdsCooldownSecond(FindAdsSetting(settings, data.adsName), now);
  });
}

AdsData* AdsDataCollection::GetAdsDataByName(std::string_view name) {
  AdsData* found = nullptr;
  // There is no early exit, so the last duplicate wins, as in FindAdsSetting.
  for (AdsData& record : adsCollection)
    if (record.adsName == name) found = &record;
  return found;
}

}  // namespace brimlo
