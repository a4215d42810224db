#pragma once
#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle of the screen in pixels (origin top-left, y down), from `min` (the
// top-left corner) to `max` (the bottom-right corner). Points on the edges are inside.
struct ScreenRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  glm::vec2 Size() const { return max - min; }
  glm::vec2 Centre() const { return (min + max) * 0.5f; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

}  // namespace engine
