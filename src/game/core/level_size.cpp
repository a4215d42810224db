/*
 * Turns the level tables and the player's positions into the size and time of the next level, and
 * works out which item templates it may draw from. The functions keep no state, so the table
 * checks can use the same formulas as play.
 */
#include "game/core/level_size.h"

#include <algorithm>
#include <cassert>

namespace brimlo {
namespace {

int32_t EntryNear(const std::vector<int32_t>& list, int32_t position) {
  assert(!list.empty() && "playable tables have every list filled");
  // Must come before the clamp, whose upper bound would be -1 for an empty list.
  if (list.empty()) return 0;
  return list[static_cast<std::size_t>(
      std::clamp<int64_t>(position, 0, static_cast<int64_t>(list.size()) - 1))];
}

}  // namespace

LevelSize ReadLevelSize(const LevelData& tables, const PlayerData& player) {
  constexpr int64_t kSecondsPerMinute = 60;
  if (player.level < LevelData::kFixedLevels) {
    return {EntryNear(tables.objectSetQty, player.level),
            EntryNear(tables.time, player.level) * kSecondsPerMinute};
  }
  LevelSize size{EntryNear(tables.objectMilestone, player.objectMilestone),
                 EntryNear(tables.timeMilestone, player.timeMilestone) * kSecondsPerMinute};
  // Gives 30 extra seconds at a loseCount of 3, 60 at 4 and 90 from 5 on.
  if (player.loseCount >= 3) size.timeSeconds += std::min<int64_t>(90, 30 * int64_t{player.loseCount} - 60);
  return size;
}

KindWindow FixedLevelKindWindow(int32_t sets, int32_t unlocked, int32_t addedBefore) {
  if (addedBefore == 0) return {0, unlocked};
  // For 14 sets and 30 unlocked kinds this is start 13, length 16: templates 13 to 28.
  return {sets - 1, unlocked - sets};
}

std::optional<KindWindow> FitKindWindow(KindWindow window, int32_t sets, int32_t catalogue) {
  if (sets > catalogue) return std::nullopt;
  const int64_t start = std::clamp<int64_t>(window.start, 0, catalogue);
  int64_t end = std::clamp<int64_t>(int64_t{window.start} + window.length, start, catalogue);
  // For start 230, length 2, 10 sets and 237 templates, the end grows from 232 to 237, then the
  // start drops to 227, giving exactly 10.
  end = std::max<int64_t>(end, std::min<int64_t>(start + sets, catalogue));
  // Where the end met the catalogue's end, the start moves back far enough (never below 0).
  const int64_t fittedStart = std::min<int64_t>(start, end - sets);
  return KindWindow{static_cast<int32_t>(fittedStart), static_cast<int32_t>(end - fittedStart)};
}

int32_t ThemedKindsOf(int32_t sets, int32_t themedKinds) {
  return std::min(static_cast<int32_t>(sets * 0.7), themedKinds);
}

}  // namespace brimlo
