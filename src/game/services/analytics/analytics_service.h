#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/tools/singleton.h"

namespace brimlo {

// A parameter of an analytics event: a name and a text value.
struct AnalyticsParameter {
  std::string name;
  std::string value;
};

// The analytics service of the desktop game: each event and user property becomes one JSON line
// appended at once to "analytics.jsonl" in the data folder, with the wall-clock time in UTC:
//   {"event":"Full_ad","params":{"level":"lv5"},"time":"2026-01-01T00:00:00Z"}
//   {"userProperty":"ad_user","value":"tier2","time":"2026-01-01T00:00:00Z"}
// Reporting never fails the game: a line that cannot be written is dropped, and a run of such
// failures is logged once. Survives scene loads.
class AnalyticsService : public Torvik::Tools::Singleton<AnalyticsService> {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);
  void SetUserProperty(std::string_view name, std::string_view value);

 protected:
  void Awake() override;

 private:
  void Append(std::string line);

  bool failing_ = false;  // the last line could not be written; the failure has been logged
};

}  // namespace brimlo
