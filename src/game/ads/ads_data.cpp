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

// The remaining time truncated toward zero and raised to at least 1. A time stamp from a damaged
// file can lie far in the future, so the value is kept within int32 before it is converted.
int32_t AtLeastOne(double remaining) {
  const double whole = std::trunc(remaining);
  if (!(whole > 1.0)) return 1;
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  return whole >= static_cast<double>(kMax) ? kMax : static_cast<int32_t>(whole);
}

double SecondsLeft(const AdsData& data) {
  const AdsSetting setting = AdsController::Instance().GetAdsSettingByName(data.adsName);
  return data.adsTimeStamp + static_cast<double>(setting.adsCooldown) - Now();
}

}  // namespace

bool AdsData::CanShowAds() {
  const AdsSetting setting = AdsController::Instance().GetAdsSettingByName(adsName);
  const double elapsed = Now() - adsTimeStamp;
  if (elapsed > kCountResetSeconds) adsCount = 0;
  return adsCount < setting.adsQuota && elapsed > static_cast<double>(setting.adsCooldown);
}

void AdsData::OnShowAds() {
  // A damaged file may hold the largest count already; it stays there rather than wrapping around.
  if (adsCount < std::numeric_limits<int32_t>::max()) ++adsCount;
  adsTimeStamp = Now();
}

int32_t AdsData::GetAdsCooldown() const {
  return AtLeastOne(SecondsLeft(*this) / 60);
}

int32_t AdsData::GetAdsCooldownSecond() const {
  return AtLeastOne(SecondsLeft(*this));
}

}  // namespace brimlo
