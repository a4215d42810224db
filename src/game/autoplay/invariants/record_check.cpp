/*
 * Reports the first negative amount in the record, trying gold, then stars, then the boosters in
 * id order, and nothing when each is zero or more.
 */
#include <fmt/format.h>

#include "game/autoplay/invariants/invariant_checks.h"

namespace brimlo::InvariantChecks {

std::optional<std::string> Record(const PlaySnapshot& state) {
  const RecordValues& r = state.record;
  if (r.gold < 0) return fmt::format("gold is {}", r.gold);
  if (r.star < 0) return fmt::format("stars are {}", r.star);
  for (std::size_t id = 0; id < r.boosters.size(); ++id)
    if (r.boosters[id] < 0)
      return fmt::format("{} boosters are {}", RecordValues::kBoosterNames[id], r.boosters[id]);
  return std::nullopt;
}

}  // namespace brimlo::InvariantChecks
