#include "game/services/analytics/tracking.h"

#include <fmt/format.h>

#include "game/core/data_controller.h"
#include "game/services/analytics/analytics_catalogue.h"

namespace brimlo {
namespace {

std::string CurrentLevelValue() {
  return Tracking::LevelValue(DataController::Instance().Level());
}

}  // namespace

void Tracking::Track(std::string_view event_name, const std::vector<AnalyticsParameter>& param) {
  AnalyticsService::Instance().LogEvent(event_name, param);
}

void Tracking::Track(std::string_view event_name, std::string_view paramaterName,
                     std::string_view parameterValue) {
  Track(event_name, {{std::string(paramaterName), std::string(parameterValue)}});
}

void Tracking::Track(std::string_view event_name) {
  Track(event_name, {});
}

void Tracking::SetUserProperty(std::string_view name, std::string_view value) {
  AnalyticsService::Instance().SetUserProperty(name, value);
}

std::string Tracking::LevelValue(int32_t level) {
  // Widened first: the largest stored level must not overflow.
  return fmt::format("lv{}", int64_t{level} + 1);
}

void Tracking::TrackLevel(std::string_view event_name) {
  Track(event_name, Analytics::PARAM_LEVEL, CurrentLevelValue());
}

void Tracking::TrackLevel(std::string_view event_name, std::string_view source) {
  Track(event_name, {{std::string(Analytics::PARAM_LEVEL), CurrentLevelValue()},
                     {std::string(Analytics::PARAM_SOURCE), std::string(source)}});
}

}  // namespace brimlo
