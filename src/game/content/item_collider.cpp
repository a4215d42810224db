#include "game/content/item_collider.h"

#include <cmath>
#include <numbers>

namespace brimlo {

namespace {

// A regular polygon of `corners` points of circumradius `radius` around the y axis at height y.
void AddPolygonXZ(std::vector<glm::vec3>& points, int corners, float radius, float y) {
  for (int i = 0; i < corners; ++i) {
    const float angle =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(corners);
    points.emplace_back(radius * std::cos(angle), y, radius * std::sin(angle));
  }
}

// A prism standing on the polygon `corners`, `height` tall.
std::vector<glm::vec3> UprightPrism(int corners, float radius, float height) {
  std::vector<glm::vec3> points;
  AddPolygonXZ(points, corners, radius, -height / 2);
  AddPolygonXZ(points, corners, radius, height / 2);
  return points;
}

// A flat prism whose face outline lies in the xy plane, `depth` thick along z: the star, the heart
// and the wedge show their outline to the camera when they lie face up.
std::vector<glm::vec3> FlatPrism(const std::vector<glm::vec2>& outline, float depth) {
  std::vector<glm::vec3> points;
  for (float z : {-depth / 2, depth / 2}) {
    for (const glm::vec2& p : outline) points.emplace_back(p.x, p.y, z);
  }
  return points;
}

std::vector<glm::vec2> StarOutline() {
  // The hull of a five-pointed star is the pentagon of its points; the notches add nothing.
  std::vector<glm::vec2> outline;
  for (int i = 0; i < 5; ++i) {
    const float angle =
        std::numbers::pi_v<float> / 2 + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 5;
    outline.emplace_back(0.5f * std::cos(angle), 0.5f * std::sin(angle) - 0.05f);
  }
  return outline;
}

std::vector<glm::vec2> HeartOutline() {
  // The hull of a heart: its tip, its flanks and the tops of both lobes (the dip between is inside).
  return {{0.0f, -0.5f}, {-0.45f, -0.02f}, {0.45f, -0.02f}, {-0.5f, 0.22f},
          {0.5f, 0.22f}, {-0.3f, 0.45f},   {0.3f, 0.45f}};
}

std::vector<glm::vec2> WedgeOutline() {
  const float h = std::sqrt(3.0f) / 2;  // height of an equilateral triangle of side 1
  return {{-0.5f, -h / 3}, {0.5f, -h / 3}, {0.0f, 2 * h / 3}};
}

ItemCollider Hull(std::vector<glm::vec3> points) {
  ItemCollider collider;
  collider.type = ItemCollider::Type::Hull;
  collider.points = std::move(points);
  return collider;
}

}  // namespace

ItemCollider ColliderFor(ItemShape shape) {
  ItemCollider collider;
  switch (shape) {
    case ItemShape::Cube:
      collider.type = ItemCollider::Type::Box;
      collider.halfExtents = glm::vec3(0.5f);
      return collider;
    case ItemShape::Sphere:
      collider.type = ItemCollider::Type::Sphere;
      collider.radius = 0.5f;
      return collider;
    case ItemShape::Capsule:
      collider.type = ItemCollider::Type::Capsule;
      collider.radius = 0.35f;
      collider.height = 1.0f;
      return collider;
    case ItemShape::Cylinder:
      return Hull(UprightPrism(8, 0.5f, 0.9f));
    case ItemShape::Cone: {
      std::vector<glm::vec3> points;
      AddPolygonXZ(points, 8, 0.5f, -0.45f);
      points.emplace_back(0.0f, 0.5f, 0.0f);
      return Hull(std::move(points));
    }
    case ItemShape::Ring:
      // The hole does not matter to a pile; a thick disc keeps the ring convex and stable.
      return Hull(UprightPrism(8, 0.5f, 0.45f));
    case ItemShape::StarPrism:
      return Hull(FlatPrism(StarOutline(), 0.45f));
    case ItemShape::HeartPrism:
      return Hull(FlatPrism(HeartOutline(), 0.45f));
    case ItemShape::Pyramid:
      return Hull({{-0.5f, -0.4f, -0.5f},
                   {0.5f, -0.4f, -0.5f},
                   {0.5f, -0.4f, 0.5f},
                   {-0.5f, -0.4f, 0.5f},
                   {0.0f, 0.45f, 0.0f}});
    case ItemShape::HexPrism:
      return Hull(UprightPrism(6, 0.5f, 0.6f));
    case ItemShape::Diamond:
      return Hull({{-0.4f, 0.0f, 0.0f},
                   {0.4f, 0.0f, 0.0f},
                   {0.0f, -0.5f, 0.0f},
                   {0.0f, 0.5f, 0.0f},
                   {0.0f, 0.0f, -0.4f},
                   {0.0f, 0.0f, 0.4f}});
    case ItemShape::TriPrism:
      return Hull(FlatPrism(WedgeOutline(), 0.7f));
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
