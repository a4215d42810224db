#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "game/ads/ads_setting.h"

namespace brimlo {

// The stored state of one kind of ad: shows in the current counting period and the time of the last
// one. The quota and cooldown come from the setting of the same name, and `now` is the wall clock in
// seconds since 2000-01-01 UTC, so counts and cooldowns run on while the game is closed.
struct AdsData {
  // A count goes back to 0 once this long has passed since the last show (18 hours, not a day).
  static constexpr double kCountResetSeconds = 64800;

  std::string adsName;
  int32_t adsCount = 0;
  double adsTimeStamp = 0;  // 0: never shown

  AdsData() = default;
  explicit AdsData(std::string name) : adsName(std::move(name)) {}

  // Whether one more ad of this kind may be shown now; ends the counting period first when it is over
  // (in memory only: the file keeps the old count until its next write).
  bool CanShowAds(const AdsSetting& setting, double now);
  void OnShowAds(double now);
  // Whole minutes, and whole seconds, left of the cooldown; never less than 1.
  int32_t GetAdsCooldown(const AdsSetting& setting, double now);
  int32_t GetAdsCooldownSecond(const AdsSetting& setting, double now);

  template <class V>
  void Fields(V& v) {
    v("adsName", adsName);
    v("adsCount", adsCount);
    v("adsTimeStamp", adsTimeStamp);
  }

 private:
  // A time stamp later than now (the clock was turned back) counts as a show now, in memory, so the
  // cooldown runs from now instead of from a moment that may lie years ahead.
  double SecondsSinceShow(double now);
  double SecondsLeft(const AdsSetting& setting, double now);
};

}  // namespace brimlo
