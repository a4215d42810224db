#pragma once
#include <cstdint>
#include <vector>

#include "game/core/item_spawn_mode.h"

namespace brimlo {

// The owned quantity of one booster.
struct BoosterData {
  int32_t id = 0;
  int32_t qty = 0;

  BoosterData() = default;
  explicit BoosterData(int32_t boosterId) : id(boosterId) {}

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("qty", qty);
  }
};

// Bounds of the record's counters. Stored values are brought within them on loading and every
// addition stops at them, so no sum or product the game forms from them (a level's next index, a
// chest's gold, a multiplied star count, the difficulty steps) can overflow 32 bits.
struct PlayerLimits {
  static constexpr int32_t kMaxLevel = 1'000'000;
  static constexpr int32_t kMaxGold = 1'000'000'000;
  static constexpr int32_t kMaxStar = 1'000'000'000;
  static constexpr int32_t kMaxBoosterQty = 9'999;  // a quantity may also fall as low as its negative
  static constexpr int32_t kMaxMilestone = 1'000'000;
  static constexpr int32_t kMaxLoseCount = 11;  // the last state of the difficulty cycle
};

// The one persisted record of the player. The order of Fields is the order of the stored keys.
struct PlayerData {
  int32_t level = 0;
  int32_t gold = 0;
  int32_t stamina = 0;
  int32_t star = 0;
  std::vector<BoosterData> boosterDatas;
  int32_t objectMilestone = 0;
  int32_t timeMilestone = 0;
  int32_t loseCount = 0;
  int32_t winCount = 0;
  int32_t ufoCount = 0;
  bool music = true;
  bool vibrate = true;
  int32_t objectUnlocked = 30;
  int32_t coinWatchDay = 0;
  int32_t coinWatchCount = 0;
  double coinFreeTimestamp = 0;
  int32_t coinFreeQty = -1;
  int32_t tutorialState = 0;
  int32_t outOfBoxDailyDay = 0;
  int32_t outOfTimeDailyDay = 0;
  ItemSpawnMode itemSpawnMode = ItemSpawnMode::Normal;

  // The stored entry of a booster, created with quantity 0 when there is none yet.
  BoosterData& GetBoosterData(int32_t id);
  // Adds qty (which may be negative: a booster used) to the booster's quantity, stopping at
  // +-PlayerLimits::kMaxBoosterQty.
  void AddBooster(int32_t id, int32_t qty);
  // A booster reward: as AddBooster, but a negative qty adds nothing.
  void EarnBooster(int32_t id, int32_t qty);

  template <class V>
  void Fields(V& v) {
    v("level", level);
    v("gold", gold);
    v("stamina", stamina);
    v("star", star);
    v("boosterDatas", boosterDatas);
    v("objectMilestone", objectMilestone);
    v("timeMilestone", timeMilestone);
    v("loseCount", loseCount);
    v("winCount", winCount);
    v("ufoCount", ufoCount);
    v("music", music);
    v("vibrate", vibrate);
    v("objectUnlocked", objectUnlocked);
    v("coinWatchDay", coinWatchDay);
    v("coinWatchCount", coinWatchCount);
    v("coinFreeTimestamp", coinFreeTimestamp);
    v("coinFreeQty", coinFreeQty);
    v("tutorialState", tutorialState);
    v("outOfBoxDailyDay", outOfBoxDailyDay);
    v("outOfTimeDailyDay", outOfTimeDailyDay);
    v("itemSpawnMode", itemSpawnMode);
  }
};

// Brings a loaded record's counters within PlayerLimits, logging each field that was out of range;
// gives the number of fields changed.
int ClampToLimits(PlayerData& record);

}  // namespace brimlo
