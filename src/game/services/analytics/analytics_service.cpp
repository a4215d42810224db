/*
 * Turns events and user properties into JSON objects and appends each as one line to a file in the
 * platform's data folder. Both public calls stamp the clock's UTC time, serialise the object and
 * hand the text to Append. Append alone touches the file and the failure flag.
 */
#include "game/services/analytics/analytics_service.h"

#include <nlohmann/json.hpp>

#include "engine/platform/file_write.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"

namespace brimlo {
namespace {

using Line = nlohmann::ordered_json;  // keeps the keys in the order written

std::string Text(const Line& line) {
  // Indent -1 gives compact output with no line breaks, so one record stays on one line; invalid
  // UTF-8 is replaced instead of throwing.
  return line.dump(-1, ' ', false, Line::error_handler_t::replace);
}

}  // namespace

void AnalyticsService::Awake() {
  Singleton::Awake();
  GetRuntime().DontDestroyOnLoad(Object());
}

void AnalyticsService::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  Line params = Line::object();
  // A repeated parameter name keeps its first position and takes the last value.
  for (const AnalyticsParameter& p : parameters) params[p.name] = p.value;
  Line line = Line::object();
  line["event"] = name;
  line["params"] = std::move(params);
  line["time"] = GetRuntime().GetClock().UtcNow().ToIso8601();
  Append(Text(line));
}

void AnalyticsService::SetUserProperty(std::string_view name, std::string_view value) {
  Line line = Line::object();
  line["userProperty"] = name;
  line["value"] = value;
  line["time"] = GetRuntime().GetClock().UtcNow().ToIso8601();
  Append(Text(line));
}

void AnalyticsService::Append(std::string line) {
  line.push_back('\n');
  const std::filesystem::path file = GetRuntime().Platform().DataFolder() / kFileName;
  std::string error;
  if (engine::AppendToFile(file, line, error)) {
    failing_ = false;
    return;
  }
  if (!failing_)
    engine::log::Warning("Analytics events are dropped: cannot append to {}: {}", file.string(), error);
  failing_ = true;
}

}  // namespace brimlo
