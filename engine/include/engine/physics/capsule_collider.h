#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A capsule around its centre along one of the object's axes: `height` is its whole length, caps
// included (never less than the diameter). The axis component of the scale stretches the length,
// the larger of the other two the radius.
class CapsuleCollider : public Collider {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, Axis axis = Axis::Y,
                           const glm::vec3& center = glm::vec3(0.0f))
      : Collider(center), radius_(radius), height_(height), axis_(axis) {}

  float Radius() const { return radius_; }
  float Height() const { return height_; }
  Axis Direction() const { return axis_; }
  void SetRadius(float radius);
  void SetHeight(float height);
  void SetDirection(Axis axis);
  float LocalVolume() const override;

 private:
  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;

  float radius_;
  float height_;
  Axis axis_;
};

}  // namespace engine
