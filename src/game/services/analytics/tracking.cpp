/*
 * Funnels the game's analytics calls into the runtime's AnalyticsService. The shorter Track
 * overloads build a parameter list and end in the one that takes a vector, which alone calls
 * LogEvent. The TrackLevel pair reads the level from DataController at the moment of the call, so
 * an event sent after the level changes carries the new one.
 */
#include "game/services/analytics/tracking.h"

#include <fmt/format.h>

#include "game/core/data_controller.h"
#include "game/services/analytics/analytics_catalogue.h"

namespace brimlo {
namespace {

std::string CurrentLevelValue(engine::Runtime& runtime) {
  return Tracking::LevelValue(DataController::Instance(runtime).Level());
}

}  // namespace

void Tracking::Track(engine::Runtime& runtime, std::string_view event_name,
                     const std::vector<AnalyticsParameter>& param) {
  AnalyticsService::Instance(runtime).LogEvent(event_name, param);
}

void Tracking::Track(engine::Runtime& runtime, std::string_view event_name, std::string_view paramaterName,
                     std::string_view parameterValue) {
  Track(runtime, event_name, {{std::string(paramaterName), std::string(parameterValue)}});
}

void Tracking::Track(engine::Runtime& runtime, std::string_view event_name) {
  Track(runtime, event_name, {});
}

void Tracking::SetUserProperty(engine::Runtime& runtime, std::string_view name, std::string_view value) {
  AnalyticsService::Instance(runtime).SetUserProperty(name, value);
}

std::string Tracking::LevelValue(int32_t level) {
  // Widened first: the largest stored level must not overflow.
  return fmt::format("lv{}", int64_t{level} + 1);
}

void Tracking::TrackLevel(engine::Runtime& runtime, std::string_view event_name) {
  Track(runtime, event_name, Analytics::PARAM_LEVEL, CurrentLevelValue(runtime));
}

void Tracking::TrackLevel(engine::Runtime& runtime, std::string_view event_name, std::string_view source) {
  // The service writes parameters in list order, so level must stay ahead of source: index 4 with
  // source "timer" gives level "lv5", then source "timer".
  Track(runtime, event_name,
        {{std::string(Analytics::PARAM_LEVEL), CurrentLevelValue(runtime)},
         {std::string(Analytics::PARAM_SOURCE), std::string(source)}});
}

}  // namespace brimlo
