#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/analytics/analytics_service.h"

namespace brimlo {

// The one helper through which the game reports events (the catalogue is in analytics_catalogue.h).
// Sending never fails as far as the game sees, and never waits. Each call names the runtime whose
// analytics service sends the event and whose player's level the level events carry.
class Tracking {
 public:
  Tracking() = delete;

  // The event with every parameter, in list order.
  static void Track(engine::Runtime& runtime, std::string_view event_name,
                    const std::vector<AnalyticsParameter>& param);
  // The event with one parameter.
  static void Track(engine::Runtime& runtime, std::string_view event_name, std::string_view paramaterName,
                    std::string_view parameterValue);
  static void Track(engine::Runtime& runtime, std::string_view event_name);
  static void SetUserProperty(engine::Runtime& runtime, std::string_view name, std::string_view value);

  // The value of every "level" parameter: "lv" and the level's number as the player sees it, so the
  // level index 4 gives "lv5".
  static std::string LevelValue(int32_t level);
  // The catalogue's two shapes: "level" with the player's current level, and "source" after it.
  static void TrackLevel(engine::Runtime& runtime, std::string_view event_name);
  static void TrackLevel(engine::Runtime& runtime, std::string_view event_name, std::string_view source);
};

}  // namespace brimlo
