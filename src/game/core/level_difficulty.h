#pragma once
#include "engine/platform/random.h"
#include "game/core/level_data.h"
#include "game/core/player_data.h"

namespace brimlo {

// One step of the difficulty cycle after a won level from index 30 on: usually a harder level,
// after two losses one easier level and then three random ones (some with other item kinds). Moves
// the player's milestone positions, loseCount and itemSpawnMode. The tables must be playable
// (LevelDataProblem gives "").
void StepDifficultyCycle(PlayerData& player, const LevelData& tables, engine::Random& random);

}  // namespace brimlo
