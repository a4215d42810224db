#pragma once
#include <glm/glm.hpp>

namespace brimlo {

// Moves `current` toward `target` by at most `maxStep`, without overshooting.
inline glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxStep) {
  const glm::vec3 delta = target - current;
  const float distance = glm::length(delta);
  if (distance <= maxStep || distance == 0.0f) return target;
  return current + delta / distance * maxStep;
}

}  // namespace brimlo
