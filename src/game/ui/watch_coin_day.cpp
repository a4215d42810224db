/*
 * Resets the video count when the stored day differs from today, then lets a new video be added.
 */
#include "game/ui/watch_coin_day.h"

namespace brimlo {

void StartWatchCoinDay(PlayerData& player, int32_t today) {
  if (player.coinWatchDay == today) return;
  player.coinWatchCount = 0;
  player.coinWatchDay = today;
}

void CountWatchCoinVideo(PlayerData& player, int32_t today) {
  StartWatchCoinDay(player, today);
  player.coinWatchCount += 1;
}

}  // namespace brimlo
