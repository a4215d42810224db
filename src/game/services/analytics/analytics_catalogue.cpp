/*
 * Maps a booster id to its purchase event name through a fixed switch, giving an empty optional
 * for an unlisted id.
 */
#include "game/services/analytics/analytics_catalogue.h"

namespace brimlo::Analytics {

std::optional<std::string_view> BuyBoosterEvent(int32_t boosterId) {
  switch (boosterId) {
    case 0:
      return EVENT_BUY_MAGNET;
    case 1:
      return EVENT_BUY_TIMER;
    case 2:
      return EVENT_BUY_SUGGEST;
    case 3:
      return EVENT_BUY_MIXER;
    default:
      return std::nullopt;
  }
}

}  // namespace brimlo::Analytics
