/*
 * Builds a capsule from a radius, an axis and a height that includes both round caps. The setters
 * pass every change on through ShapeChanged, and MakeShape works out the scaled size each time it
 * is called.
 */
#include "engine/physics/capsule_collider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "physics/bullet_convert.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis axis) {
  axis_ = axis;
  ShapeChanged();
}

float CapsuleCollider::LocalVolume() const {
  const float r = std::abs(radius_);
  // A height under two radii leaves just a sphere; radius 0.5 and height 2 give a cylinder of 1
  // and a volume of about 1.31.
  const float cylinder = std::max(std::abs(height_) - 2.0f * r, 0.0f);
  return glm::pi<float>() * r * r * (cylinder + 4.0f / 3.0f * r);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const glm::vec3& scale) const {
  const int along = static_cast<int>(axis_);
  const glm::vec3 s = glm::abs(scale);
  // Bullet's capsule is round, so the larger scale across the axis sets the radius.
  const float across = std::max(s[(along + 1) % 3], s[(along + 2) % 3]);
  const float radius = std::max(std::abs(radius_) * across, detail::kMinimumExtent);
  // Bullet's height is the distance between the centres of the two caps.
  const float between = std::max(std::abs(height_) * s[along] - 2.0f * radius, 0.0f);
  switch (axis_) {
    case Axis::X:
      return std::make_unique<btCapsuleShapeX>(radius, between);
    case Axis::Z:
      return std::make_unique<btCapsuleShapeZ>(radius, between);
    case Axis::Y:
      break;
  }
  return std::make_unique<btCapsuleShape>(radius, between);
}

}  // namespace engine
