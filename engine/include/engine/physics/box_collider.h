#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A box of the given edge lengths around its centre, aligned with the object's axes.
class BoxCollider : public Collider {
 public:
  explicit BoxCollider(const glm::vec3& size = glm::vec3(1.0f), const glm::vec3& center = glm::vec3(0.0f))
      : Collider(center), size_(size) {}

  glm::vec3 Size() const { return size_; }
  void SetSize(const glm::vec3& size);
  float LocalVolume() const override;

 private:
  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;

  glm::vec3 size_;
};

}  // namespace engine
