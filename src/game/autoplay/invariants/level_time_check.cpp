#include <fmt/format.h>

#include "game/autoplay/invariants/invariant_checks.h"

namespace brimlo::InvariantChecks {
namespace {

// The steps around the countdown: the pre-level boosters, the last merges, the win's stars, the
// result panels, and a careless player's dithering.
constexpr double kMarginSeconds = 90;
constexpr double kNoCountdownSeconds = 600;

}  // namespace

std::optional<std::string> LevelTime(const LevelClock& clock) {
  if (!clock.running) return std::nullopt;
  const double allowed =
      clock.timeLimit > 0 ? clock.timeLimit + clock.addedSeconds + kMarginSeconds : kNoCountdownSeconds;
  if (clock.seconds <= allowed) return std::nullopt;
  return fmt::format("the level has run {:.0f} s of play, {} s of countdown and {} s added", clock.seconds,
                     clock.timeLimit, clock.addedSeconds);
}

}  // namespace brimlo::InvariantChecks
