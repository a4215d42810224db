#include "engine/physics/box_collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <cmath>

#include "physics/bullet_convert.h"

namespace engine {

void BoxCollider::SetSize(const glm::vec3& size) {
  size_ = size;
  ShapeChanged();
}

float BoxCollider::LocalVolume() const {
  return std::abs(size_.x * size_.y * size_.z);
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const glm::vec3& scale) const {
  const glm::vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, glm::vec3(detail::kMinimumExtent));
  auto box = std::make_unique<btBoxShape>(detail::ToBullet(half));
  // Bullet keeps the margin inside a box; a thin box needs a thinner one to keep its faces flat.
  box->setMargin(std::min(box->getMargin(), 0.25f * std::min({half.x, half.y, half.z})));
  return box;
}

}  // namespace engine
