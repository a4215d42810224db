#include "game/core/level_data.h"

#include <algorithm>

#include <fmt/format.h>

namespace brimlo {
namespace {

struct NamedList {
  const char* name;
  const std::vector<int32_t>& list;
  bool perLevel;  // indexed by level, so it needs an entry for every fixed level
};

bool Contains(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

std::string LevelDataProblem(const LevelData& data) {
  const NamedList lists[] = {
      {"objectSetQty", data.objectSetQty, true},    {"time", data.time, true},
      {"objectAddQty", data.objectAddQty, true},    {"objectMilestone", data.objectMilestone, false},
      {"timeMilestone", data.timeMilestone, false},
  };
  for (const NamedList& named : lists) {
    if (named.perLevel && named.list.size() < static_cast<std::size_t>(LevelData::kFixedLevels))
      return fmt::format("'{}' has {} entries, fewer than {}", named.name, named.list.size(),
                         LevelData::kFixedLevels);
    if (named.list.empty()) return fmt::format("'{}' is empty", named.name);
    if (std::any_of(named.list.begin(), named.list.end(), [](int32_t v) { return v < 0; }))
      return fmt::format("'{}' holds a negative entry", named.name);
  }
  if (!Contains(data.objectMilestone, data.objectSetQty.back()))
    return "the last entry of 'objectSetQty' is not a step of 'objectMilestone'";
  if (!Contains(data.timeMilestone, data.time.back()))
    return "the last entry of 'time' is not a step of 'timeMilestone'";
  return {};
}

}  // namespace brimlo
