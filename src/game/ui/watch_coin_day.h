#pragma once
#include <cstdint>

#include "game/core/player_data.h"

namespace brimlo {

// The day's count of coin videos, one count for the main menu's offer and the shop's. Days are local
// days of the year (1 to 366).

// A count kept for another day starts afresh for `today`.
void StartWatchCoinDay(PlayerData& player, int32_t today);
// Counts one rewarded video on `today`. The day is started first, so a video whose reward comes just
// after midnight is the first of the new day, not one more of the old.
void CountWatchCoinVideo(PlayerData& player, int32_t today);

}  // namespace brimlo
