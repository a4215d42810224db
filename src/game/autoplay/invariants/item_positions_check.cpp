/*
 * Reports the first active item whose position has a coordinate that is not finite or lies beyond
 * the world's bounds.
 */
#include <fmt/format.h>

#include <cmath>

#include "game/autoplay/invariants/invariant_checks.h"

namespace brimlo::InvariantChecks {
namespace {

// Far beyond the box, the tray and the spawn point in every direction.
constexpr float kWorldHalfSize = 100;

// The finite test is needed for NaN, which compares false with the limit and would pass; exactly
// 100 still counts as inside.
bool InsideWorld(const glm::vec3& p) {
  for (int axis = 0; axis < 3; ++axis)
    if (!std::isfinite(p[axis]) || std::abs(p[axis]) > kWorldHalfSize) return false;
  return true;
}

}  // namespace

std::optional<std::string> ItemPositions(const PlaySnapshot& state) {
  for (std::size_t i = 0; i < state.items.size(); ++i) {
    const PlaySnapshot::Item& item = state.items[i];
    if (!item.active || InsideWorld(item.position)) continue;
    return fmt::format("item {} (kind {}) stands at ({}, {}, {})", i, item.id, item.position.x,
                       item.position.y, item.position.z);
  }
  return std::nullopt;
}

}  // namespace brimlo::InvariantChecks
