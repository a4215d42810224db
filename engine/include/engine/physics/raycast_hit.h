#pragma once
#include <glm/glm.hpp>

namespace engine {

class Collider;

// The nearest collider a ray met.
struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // unit length, pointing out of the collider
  float distance = 0;      // from the ray's origin, in world units
};

// Whether a query sees trigger colliders.
enum class QueryTriggers { Ignore, Collide };

}  // namespace engine
