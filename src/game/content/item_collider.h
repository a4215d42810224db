#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "game/content/item_look.h"

namespace brimlo {

// The collision shape of an item kind in the item's local units (before the kind's scale). Only
// cheap shapes: primitives or convex hulls of a few points, so a full box of items settles and sleeps.
struct ItemCollider {
  enum class Type { Box, Sphere, Capsule, Hull };

  Type type = Type::Box;
  glm::vec3 halfExtents{0.5f};    // Box
  float radius = 0.5f;            // Sphere, Capsule
  float height = 1.0f;            // Capsule: whole length along y, caps included
  std::vector<glm::vec3> points;  // Hull, centred on the item's origin
};

// The collider that matches the drawn shape: a box for the cube, a sphere for the sphere, a capsule
// for the capsule, a small hull of the outline for every other shape.
ItemCollider ColliderFor(ItemShape shape);

// The uniform scale that brings a shape, authored about one unit across, to an even apparent size.
float ScaleFor(ItemShape shape);

}  // namespace brimlo
