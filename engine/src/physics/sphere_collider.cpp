/*
 * Gives a sphere's volume and its Bullet shape, both from the absolute radius, so a negative
 * radius acts like a positive one.
 */
#include "engine/physics/sphere_collider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "physics/bullet_convert.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

float SphereCollider::LocalVolume() const {
  return 4.0f / 3.0f * glm::pi<float>() * std::abs(radius_ * radius_ * radius_);
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const glm::vec3& scale) const {
  // A Bullet sphere cannot be stretched, so the largest axis counts: radius 0.5 at scale (1, -3,
  // 2) gives 1.5. The lower limit keeps a zero radius or scale from making an empty shape.
  const float largest = glm::max(glm::max(std::abs(scale.x), std::abs(scale.y)), std::abs(scale.z));
  return std::make_unique<btSphereShape>(std::max(std::abs(radius_) * largest, detail::kMinimumExtent));
}

}  // namespace engine
