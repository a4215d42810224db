#include "game/ads/ads_data.h"

#include <cmath>
#include <limits>

#include "game/ads/ads_controller.h"
#include "game/tools/tools.h"

namespace brimlo {
namespace {

double Now() {
  return Torvik::Tools::Tools::ConvertToUnixTime(AdsController::Instance().GetRuntime().GetClock().UtcNow());
}

// The remaining time truncated toward zero and raised to at least 1. It is never more than the
// cooldown, an int32, since a time stamp is never later than now.
int32_t AtLeastOne(double remaining) {
  const double whole = std::trunc(remaining);
  return whole > 1.0 ? static_cast<int32_t>(whole) : 1;
}

}  // namespace

double AdsData::SecondsSinceShow() {
  const double now = Now();
  if (adsTimeStamp > now) adsTimeStamp = now;
  return now - adsTimeStamp;
}

double AdsData::SecondsLeft() {
  const AdsSetting setting = AdsController::Instance().GetAdsSettingByName(adsName);
  return static_cast<double>(setting.adsCooldown) - SecondsSinceShow();
}

bool AdsData::CanShowAds() {
  const AdsSetting setting = AdsController::Instance().GetAdsSettingByName(adsName);
  const double elapsed = SecondsSinceShow();
  if (elapsed > kCountResetSeconds) adsCount = 0;
  return adsCount < setting.adsQuota && elapsed > static_cast<double>(setting.adsCooldown);
}

void AdsData::OnShowAds() {
  // A damaged file may hold the largest count already; it stays there rather than wrapping around.
  if (adsCount < std::numeric_limits<int32_t>::max()) ++adsCount;
  adsTimeStamp = Now();
}

int32_t AdsData::GetAdsCooldown() {
  return AtLeastOne(SecondsLeft() / 60);
}

int32_t AdsData::GetAdsCooldownSecond() {
  return AtLeastOne(SecondsLeft());
}

}  // namespace brimlo
