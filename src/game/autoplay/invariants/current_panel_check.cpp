/*
 * Finds fault only with a current panel that is set but not shown; having no current panel passes.
 */
#include <fmt/format.h>

#include "game/autoplay/invariants/invariant_checks.h"

namespace brimlo::InvariantChecks {

std::optional<std::string> CurrentPanel(const PlaySnapshot& state) {
  if (!state.currentPanel || state.currentPanel->shown) return std::nullopt;
  return fmt::format("{} is the current panel but hidden", state.currentPanel->name);
}

}  // namespace brimlo::InvariantChecks
