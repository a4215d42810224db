#pragma once
#include <glm/glm.hpp>

#include "game/content/item_look.h"

namespace brimlo {

// The collision shape of an item kind in the item's local units (before the kind's scale). Only
// primitives, centred on the item's origin, so a full box of items settles and sleeps and costs
// little while it rains in.
struct ItemCollider {
  enum class Type { Box, Sphere, Capsule };

  Type type = Type::Box;
  glm::vec3 halfExtents{0.5f};  // Box
  float radius = 0.5f;          // Sphere, Capsule
  float height = 1.0f;          // Capsule: whole length along y, caps included
};

// The collider that matches the drawn shape: a sphere for the sphere, a capsule for the capsule,
// a box about the outline for every other shape.
ItemCollider ColliderFor(ItemShape shape);

// The uniform scale that brings a shape, authored about one unit across, to an even apparent size.
float ScaleFor(ItemShape shape);

}  // namespace brimlo
