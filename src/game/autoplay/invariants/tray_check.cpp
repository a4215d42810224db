/*
 * Reports a tray count above the controller's slot count; a tray filled exactly to its last slot
 * still passes.
 */
#include <fmt/format.h>

#include "game/autoplay/invariants/invariant_checks.h"
#include "game/gameplay/gameplay_controller.h"

namespace brimlo::InvariantChecks {

std::optional<std::string> Tray(const PlaySnapshot& state) {
  if (state.trayCount <= GameplayController::kTraySlots) return std::nullopt;
  return fmt::format("the tray holds {} items in {} slots", state.trayCount, GameplayController::kTraySlots);
}

}  // namespace brimlo::InvariantChecks
