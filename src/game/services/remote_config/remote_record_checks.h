#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/booster.h"
#include "game/core/level_data.h"
#include "game/core/push_noti_config_remote.h"
#include "game/services/remote_config/ads_config_remote.h"
#include "game/services/remote_config/chest_config_remote.h"
#include "game/services/remote_config/shop_config_remote.h"

namespace brimlo {

// The bounds a remote record must keep to be used.
namespace RemoteBounds {
// Any amount of gold, stars or boosters a reward or a price carries.
inline constexpr int32_t kMaxAmount = 1'000'000;
// Level indexes and counts of sets.
inline constexpr int32_t kMaxCount = 1'000'000;
// Seconds between two interstitials.
inline constexpr int32_t kMaxAdsSeconds = 24 * 3600;
inline constexpr int32_t kMaxPushCount = 30;
inline constexpr float kHoursPerDay = 24;
}  // namespace RemoteBounds

// Why a record read from the remote configuration cannot be used, or "" when it can. Each names the
// field at fault and the bounds it broke.
std::string RecordProblem(const LevelData& data);
std::string RecordProblem(const std::vector<Booster>& boosters);
std::string RecordProblem(const AdsConfigRemote& config);
std::string RecordProblem(const PushNotiConfigRemote& config);
std::string RecordProblem(const ShopConfigRemote& config);
std::string RecordProblem(const ChestConfigRemote& config);
// Device identifiers are any texts.
inline std::string RecordProblem(const std::vector<std::string>&) {
  return {};
}

}  // namespace brimlo
