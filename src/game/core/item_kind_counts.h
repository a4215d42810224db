#pragma once

#include "game/core/level_data.h"

namespace brimlo {

// How many item kinds of each mode the game's catalogue makes: the most kinds a record can unlock,
// and what the level tables are checked against. The catalogue is held to these numbers by its test.
inline constexpr ItemKindSupply kItemKindCounts{.total = 237, .normal = 165, .animal = 36, .letter = 36};

}  // namespace brimlo
