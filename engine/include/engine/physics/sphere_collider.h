#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A sphere around its centre. An uneven scale stretches it by its largest component.
class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, const glm::vec3& center = glm::vec3(0.0f))
      : Collider(center), radius_(radius) {}

  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float LocalVolume() const override;

 private:
  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;

  float radius_;
};

}  // namespace engine
