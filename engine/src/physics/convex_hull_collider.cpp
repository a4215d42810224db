/*
 * Makes a Bullet hull from a list of points, with the scale multiplied into each point before it
 * is added. An empty list gives no volume and a null shape, which PhysicsEntry leaves out.
 */
#include "physics/convex_hull_collider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "physics/bullet_convert.h"

namespace engine {

void ConvexHullCollider::SetPoints(std::vector<glm::vec3> points) {
  points_ = std::move(points);
  ShapeChanged();
}

float ConvexHullCollider::LocalVolume() const {
  if (points_.empty()) return 0;
  glm::vec3 low = points_.front();
  glm::vec3 high = low;
  for (const glm::vec3& p : points_) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  // Points spanning 2 by 1 by 3 give 6; a flat cloud gives 0.
  const glm::vec3 size = high - low;
  return size.x * size.y * size.z;
}

std::unique_ptr<btCollisionShape> ConvexHullCollider::MakeShape(const glm::vec3& scale) const {
  if (points_.empty()) {
    log::Warning("The convex hull collider of {} has no points; it takes no part in the physics",
                 Object().Name());
    return nullptr;
  }
  auto hull = std::make_unique<btConvexHullShape>();
  // false puts off the bounds until recalcLocalAabb, instead of redoing them for each point.
  for (const glm::vec3& p : points_) hull->addPoint(detail::ToBullet(p * scale), false);
  // Keeps only the hull's corners, so points inside cost nothing in collisions.
  hull->optimizeConvexHull();
  hull->recalcLocalAabb();
  return hull;
}

}  // namespace engine
