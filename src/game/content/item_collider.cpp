#include "game/content/item_collider.h"

namespace brimlo {

namespace {

ItemCollider Box(float x, float y, float z) {
  ItemCollider collider;
  collider.type = ItemCollider::Type::Box;
  collider.halfExtents = {x, y, z};
  return collider;
}

}  // namespace

ItemCollider ColliderFor(ItemShape shape) {
  ItemCollider collider;
  switch (shape) {
    case ItemShape::Cube:
      return Box(0.5f, 0.5f, 0.5f);
    case ItemShape::Sphere:
      collider.type = ItemCollider::Type::Sphere;
      collider.radius = 0.5f;
      return collider;
    case ItemShape::Capsule:
      collider.type = ItemCollider::Type::Capsule;
      collider.radius = 0.35f;
      collider.height = 1.0f;
      return collider;
    // Every other shape collides as a box a little inside its outline's bounds: Bullet's box-box
    // test costs a fraction of a general convex one, and boxes settle and sleep soonest. Corners
    // stand out where the outline is round or pointed, flats sink a little in; in a pile seen
    // from above neither shows.
    case ItemShape::Cylinder:
      return Box(0.44f, 0.45f, 0.44f);
    case ItemShape::Cone:
      return Box(0.4f, 0.46f, 0.4f);
    case ItemShape::Ring:
      return Box(0.44f, 0.22f, 0.44f);
    case ItemShape::StarPrism:
      return Box(0.42f, 0.42f, 0.22f);
    case ItemShape::HeartPrism:
      return Box(0.45f, 0.45f, 0.22f);
    case ItemShape::Pyramid:
      return Box(0.42f, 0.42f, 0.42f);
    case ItemShape::HexPrism:
      return Box(0.46f, 0.3f, 0.42f);
    case ItemShape::Diamond:
      return Box(0.32f, 0.4f, 0.32f);
    case ItemShape::TriPrism:
      return Box(0.42f, 0.38f, 0.34f);
  }
  return collider;
}

float ScaleFor(ItemShape shape) {
  switch (shape) {
    case ItemShape::Cube:
    case ItemShape::Cylinder:
      return 0.9f;  // the fullest shapes look largest
    case ItemShape::Sphere:
      return 0.95f;
    case ItemShape::StarPrism:
    case ItemShape::Diamond:
      return 1.1f;  // the sparest shapes look smallest
    case ItemShape::HeartPrism:
      return 1.05f;
    default:
      return 1.0f;
  }
}

}  // namespace brimlo
