/*
 * Works out how many item kinds the won levels bring and keeps the record's count in line with
 * that. PackDue decides whether a level has a pack, AddedBy gives its size, and At sums the packs
 * from level 1 up. UnlockPack applies one pack to the record, while Repair compares the record
 * with At's total.
 */
#include "game/core/unlocked_kinds.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace brimlo::UnlockedKinds {
namespace {

constexpr int32_t kPackEveryTenthFrom = LevelData::kFixedLevels;

}  // namespace

bool PackDue(int32_t level, const LevelData& tables) {
  if (level >= kPackEveryTenthFrom) return level % 10 == 0;
  // Entry level - 1 belongs to level, so level 0 and a level past the table's end bring no pack
  // here.
  const auto& qty = tables.objectAddQty;
  return level >= 1 && static_cast<std::size_t>(level - 1) < qty.size() &&
         qty[static_cast<std::size_t>(level - 1)] != 0;
}

int32_t AddedBy(int32_t level, const LevelData& tables) {
  const auto& qty = tables.objectAddQty;
  if (!PackDue(level, tables) || qty.empty()) return 0;
  // A negative entry counts as 0, so a pack cannot lower the total.
  return std::max(0, qty[std::min(static_cast<std::size_t>(level - 1), qty.size() - 1)]);
}

int32_t At(int32_t level, const LevelData& tables, int32_t catalogue) {
  // Starts from a fresh record's default of 30; the sum is 64 bits wide so that a large table
  // entry cannot overflow it before the cut to the catalogue.
  int64_t kinds = PlayerData{}.objectUnlocked;
  // Past the fixed levels every tenth level adds the same pack, so the walk ends once the
  // catalogue is full (or the packs add nothing).
  for (int32_t l = 1; l <= level && kinds < catalogue; ++l) {
    kinds += AddedBy(l, tables);
    if (l >= kPackEveryTenthFrom && AddedBy(kPackEveryTenthFrom, tables) == 0) break;
  }
  return static_cast<int32_t>(std::min<int64_t>(kinds, catalogue));
}

int32_t UnlockPack(PlayerData& player, int32_t level, const LevelData& tables, int32_t catalogue) {
  const int32_t unlocked = std::clamp(player.objectUnlocked, 0, catalogue);
  if (unlocked != player.objectUnlocked)
    engine::log::Warning("Unlocked item kinds {} lie outside the catalogue of {}; taken as {}",
                         player.objectUnlocked, catalogue, unlocked);
  player.objectUnlocked = std::min(catalogue, unlocked + AddedBy(level, tables));
  // Counted from the clamped value: with 28 kinds, a catalogue of 30 and a pack of 5, the record
  // goes to 30 and 2 are new.
  return player.objectUnlocked - unlocked;
}

bool Repair(PlayerData& player, const LevelData& tables, int32_t catalogue) {
  const int32_t due = At(player.level, tables, catalogue);
  // A record that is ahead of its level keeps its kinds.
  if (player.objectUnlocked >= due) return false;
  engine::log::Warning(
      "The record at level index {} had {} item kinds unlocked of the {} its levels unlock; raised",
      player.level, player.objectUnlocked, due);
  player.objectUnlocked = due;
  return true;
}

}  // namespace brimlo::UnlockedKinds
