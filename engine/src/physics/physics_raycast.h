#pragma once
// Ray queries on the Bullet world; for the physics' own sources only.
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/physics/raycast_hit.h"

class btCollisionWorld;

namespace engine::detail {

// The nearest collider on the mask's layers between two points; trigger colliders only when
// asked. The world's objects must be up to date.
std::optional<RaycastHit> ClosestHit(btCollisionWorld& world, const glm::vec3& from, const glm::vec3& to,
                                     uint32_t layerMask, QueryTriggers triggers);

}  // namespace engine::detail
