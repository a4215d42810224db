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
  // Adds qty (which may be negative) to the booster's quantity, without bounds.
  void AddBooster(int32_t id, int32_t qty);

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

}  // namespace brimlo
