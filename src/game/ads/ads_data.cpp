#include "game/ads/ads_data.h"

#include <cmath>
#include <limits>

namespace brimlo {
namespace {

// The remaining time truncated toward zero and raised to at least 1. It is never more than the
// cooldown, an int32, since a time stamp is never later than now.
int32_t AtLeastOne(double remaining) {
  const double whole = std::trunc(remaining);
  return whole > 1.0 ? static_cast<int32_t>(whole) : 1;
}

}  // namespace

double AdsData::SecondsSinceShow(double now) {
  if (adsTimeStamp > now) adsTimeStamp = now;
  return now - adsTimeStamp;
}

double AdsData::SecondsLeft(const AdsSetting& setting, double now) {
  return static_cast<double>(setting.adsCooldown) - SecondsSinceShow(now);
}

bool AdsData::CanShowAds(const AdsSetting& setting, double now) {
  const double elapsed = SecondsSinceShow(now);
  if (elapsed > kCountResetSeconds) adsCount = 0;
  return adsCount < setting.adsQuota && elapsed > static_cast<double>(setting.adsCooldown);
}

void AdsData::OnShowAds(double now) {
  // A damaged file may hold the largest count already; it stays there rather than wrapping around.
  if (adsCount < std::numeric_limits<int32_t>::max()) ++adsCount;
  adsTimeStamp = now;
}

int32_t AdsData::GetAdsCooldown(const AdsSetting& setting, double now) {
  return AtLeastOne(SecondsLeft(setting, now) / 60);
}

int32_t AdsData::GetAdsCooldownSecond(const AdsSetting& setting, double now) {
  return AtLeastOne(SecondsLeft(setting, now));
}

}  // namespace brimlo
