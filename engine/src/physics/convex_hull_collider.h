#pragma once
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// The convex hull of a cloud of points in the object's local coordinates (a mesh's vertices, say),
// moved by the collider's centre. A hull without points takes no part in the physics.
class ConvexHullCollider : public Collider {
 public:
  explicit ConvexHullCollider(std::vector<glm::vec3> points = {}, const glm::vec3& center = glm::vec3(0.0f))
      : Collider(center), points_(std::move(points)) {}

  const std::vector<glm::vec3>& Points() const { return points_; }
  void SetPoints(std::vector<glm::vec3> points);
  // The volume of the points' bounding box, which is all the centre of mass needs.
  float LocalVolume() const override;

 private:
  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;

  std::vector<glm::vec3> points_;
};

}  // namespace engine
