#pragma once
#include <cstdint>

#include "game/core/level_data.h"
#include "game/core/player_data.h"

// Which item kinds a player has unlocked: a new record's kinds, and the pack of every level whose
// win brings one. A won level's pack is the player's the moment the level is won, whatever panel
// the player leaves the game at.
namespace brimlo::UnlockedKinds {

// Whether winning the level that made the index `level` brings a new pack: where its objectAddQty
// entry is not 0 up to the fixed levels, then every tenth level.
bool PackDue(int32_t level, const LevelData& tables);
// How many kinds that pack holds (0 where none is due); from the fixed levels on, the last entry.
int32_t AddedBy(int32_t level, const LevelData& tables);
// How many kinds a player at `level` has unlocked, within a catalogue of that many kinds.
int32_t At(int32_t level, const LevelData& tables, int32_t catalogue);
// Adds the pack of the won level `level` to the record, within the catalogue (a count outside it
// is brought back with a log line); returns how many kinds are new.
int32_t UnlockPack(PlayerData& player, int32_t level, const LevelData& tables, int32_t catalogue);
// Raises a record whose unlocked kinds lag behind its level (left so by quitting before a pack was
// shown), with a log line; true when it did.
bool Repair(PlayerData& player, const LevelData& tables, int32_t catalogue);

}  // namespace brimlo::UnlockedKinds
