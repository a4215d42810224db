/*
 * Looks up and changes a player's booster entries, and brings a loaded record's counters back into
 * PlayerLimits. Both quantity methods go through GetBoosterData, so a booster gets its entry on
 * first use, even for a change of 0. ClampToLimits runs ClampField over the bounded counters and
 * each booster quantity and adds up how many had to change.
 */
#include "game/core/player_data.h"

#include <algorithm>
#include <string>

#include "engine/platform/log.h"
#include "game/tools/saturating_add.h"

namespace brimlo {
namespace {

using Limits = PlayerLimits;

// The warning comes before the write because it needs the old value: a loseCount of 15 is logged,
// becomes 11 and gives true. low must not exceed high, as std::clamp requires.
bool ClampField(const std::string& name, int32_t& field, int32_t low, int32_t high) {
  const int32_t clamped = std::clamp(field, low, high);
  if (clamped == field) return false;
  engine::log::Warning("player record field '{}' is {}, outside {} to {}; it is set to {}", name, field, low,
                       high, clamped);
  field = clamped;
  return true;
}

}  // namespace

BoosterData& PlayerData::GetBoosterData(int32_t id) {
  auto it = std::find_if(boosterDatas.begin(), boosterDatas.end(),
                         [id](const BoosterData& b) { return b.id == id; });
  if (it != boosterDatas.end()) return *it;
  // Growing the vector can move its entries, so a reference from an earlier call must not be used
  // after this one.
  return boosterDatas.emplace_back(id);
}

void PlayerData::AddBooster(int32_t id, int32_t qty) {
  int32_t& owned = GetBoosterData(id).qty;
  owned = Torvik::Tools::SaturatingAdd(owned, qty, -Limits::kMaxBoosterQty, Limits::kMaxBoosterQty);
}

void PlayerData::EarnBooster(int32_t id, int32_t qty) {
  int32_t& owned = GetBoosterData(id).qty;
  owned = Torvik::Tools::AddReward(owned, qty, Limits::kMaxBoosterQty);
}

int ClampToLimits(PlayerData& record) {
  // Each call gives 1 or 0, and + runs them all, where || would stop at the first change.
  int changed = ClampField("level", record.level, 0, Limits::kMaxLevel) +
                ClampField("gold", record.gold, 0, Limits::kMaxGold) +
                ClampField("star", record.star, 0, Limits::kMaxStar) +
                ClampField("objectMilestone", record.objectMilestone, 0, Limits::kMaxMilestone) +
                ClampField("timeMilestone", record.timeMilestone, 0, Limits::kMaxMilestone) +
                ClampField("loseCount", record.loseCount, 0, Limits::kMaxLoseCount);
  for (std::size_t i = 0; i < record.boosterDatas.size(); ++i) {
    changed += ClampField("boosterDatas[" + std::to_string(i) + "].qty", record.boosterDatas[i].qty,
                          -Limits::kMaxBoosterQty, Limits::kMaxBoosterQty);
  }
  return changed;
}

}  // namespace brimlo
