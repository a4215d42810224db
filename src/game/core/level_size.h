#pragma once
#include <cstdint>

#include "game/core/level_data.h"
#include "game/core/player_data.h"

namespace brimlo {

// How big and how long the player's next level is.
struct LevelSize {
  int32_t sets = 0;         // sets of three items
  int64_t timeSeconds = 0;  // 0: no countdown
};

// Levels below 30 read their entry of the per-level lists; later ones the milestone steps at the
// player's positions, plus min(90, 30 × loseCount − 60) seconds while loseCount is 3 or more.
// Stored positions outside the lists (the lists may have shrunk since) read the nearest end.
LevelSize ReadLevelSize(const LevelData& tables, const PlayerData& player);

}  // namespace brimlo
