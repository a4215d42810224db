/*
 * Moves the player's two milestone positions, which set the size and time limit of levels from
 * index 30 on. loseCount selects the branch: 3 eases, 9 or more randomises, 2 leaves the positions
 * alone and other values make the level harder. A higher object position means more sets and a
 * higher time position more minutes when the lists ascend, as the built-in ones do.
 */
#include "game/core/level_difficulty.h"

#include <algorithm>
#include <cassert>

#include "game/core/balancing_records.h"
#include "game/core/data_controller.h"

namespace brimlo {
namespace {

int32_t LastPosition(const std::vector<int32_t>& list) {
  return static_cast<int32_t>(list.size()) - 1;
}

// Playable tables always hold the value.
int32_t FirstPositionOf(const std::vector<int32_t>& list, int32_t value) {
  auto found = std::find(list.begin(), list.end(), value);
  assert(found != list.end());
  return found == list.end() ? 0 : static_cast<int32_t>(found - list.begin());
}

}  // namespace

void StepDifficultyCycle(PlayerData& player, const LevelData& tables, engine::Random& random) {
  const int32_t lastObject = LastPosition(tables.objectMilestone);
  const int32_t lastTime = LastPosition(tables.timeMilestone);
  auto wholeStep = [&random] { return random.Range(2, 6); };  // 2 to 5

  // Reset on every step, so a themed mode lasts until the next step unless drawn again.
  player.itemSpawnMode = ItemSpawnMode::Normal;
  if (player.level == LevelData::kFixedLevels) {
    player.objectMilestone = FirstPositionOf(tables.objectMilestone, tables.objectSetQty.back());
    player.timeMilestone = FirstPositionOf(tables.timeMilestone, tables.time.back());
  }

  if (player.loseCount == 3) {  // easier level
    // From 8, a count rising by one passes 9, 10 and 11, giving three random steps before it
    // returns to 0.
    player.loseCount = 8;
    if (player.objectMilestone == lastObject) {
      player.objectMilestone = 4;
    } else if (random.Value() < 0.5f) {
      // With the built-in list, position 8 and a draw of 3 lead to position 5, from 60 sets down
      // to 45.
      player.objectMilestone = std::max(0, player.objectMilestone - wholeStep());
    } else {
      player.timeMilestone = std::min(lastTime, player.timeMilestone + wholeStep());
    }
    return;
  }

  if (player.loseCount >= 9) {  // random level
    if (player.loseCount == 11) player.loseCount = 0;
    const float r1 = random.Value();
    const float r2 = random.Value();
    const float r3 = random.Value();
    const float r4 = random.Value();
    // A theme comes up 30% of the time, split evenly between letters and animals.
    if (r4 < 0.3f) player.itemSpawnMode = r3 < 0.5f ? ItemSpawnMode::Letter : ItemSpawnMode::Animal;
    // One quarter of the draws gives fewer sets, one quarter less time and the remaining half more
    // sets.
    if (r2 < 0.5f && r1 < 0.5f) {
      player.objectMilestone = std::max(0, player.objectMilestone - 1);
    } else if (r2 >= 0.5f && r1 < 0.5f) {
      player.timeMilestone = std::max(0, player.timeMilestone - 1);
    } else {
      player.objectMilestone = std::min(lastObject, player.objectMilestone + 1);
    }
    return;
  }

  if (player.loseCount == 2) return;

  // harder level
  if (random.Value() < 0.5f && player.objectMilestone < lastObject) {
    ++player.objectMilestone;
    return;
  }
  // Reached on the other half of the draws or when sets are at their maximum. Arriving at, or
  // already being on, the shortest time also adds a set step, so the level still gets harder
  // there.
  player.timeMilestone = std::max(0, player.timeMilestone - 1);
  if (player.timeMilestone == 0) player.objectMilestone = std::min(lastObject, player.objectMilestone + 1);
}

void DataController::GenerateLevelDifficult() {
  // Holding the shared pointer keeps these tables alive through the whole step.
  const std::shared_ptr<const LevelData> tables = CurrentBalancingRecords(GetRuntime()).levelData();
  StepDifficultyCycle(playerData_, *tables, GetRuntime().GetRandom());
}

}  // namespace brimlo
