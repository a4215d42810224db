/*
 * Casts one ray through Bullet's world and turns the nearest hit back into the engine's collider,
 * point, normal and distance. The callback filters objects by layer before their shapes are tested
 * and remembers the child index of the closest hit so far. ClosestHit then follows the hit
 * object's user pointer to its entry and picks the collider from the sensors or the solid's
 * pieces.
 */
#include "physics/physics_raycast.h"

#include "engine/physics/layer_mask.h"
#include "engine/scene/scene_object.h"
#include "physics/bullet_convert.h"
#include "physics/physics_entry.h"

namespace engine::detail {
namespace {

// The nearest hit among the objects on the mask's layers; remembers which child of a compound.
struct ClosestOnLayers : btCollisionWorld::ClosestRayResultCallback {
  ClosestOnLayers(const btVector3& from, const btVector3& to, uint32_t mask)
      : ClosestRayResultCallback(from, to), layerMask(mask) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
    // The proxy's client object is the Bullet object, whose user pointer leads to the entry; an
    // object without an entry is passed over, since it has no layer to test.
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* entry = static_cast<const PhysicsEntry*>(object->getUserPointer());
    return entry && layers::Contains(layerMask, entry->object.Layer());
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // Bullet calls this again for a nearer hit, so the index must be overwritten each time, even
    // with -1, or it would name a child of an object further away.
    childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }

  uint32_t layerMask;
  int childIndex = -1;
};

}  // namespace

std::optional<RaycastHit> ClosestHit(btCollisionWorld& world, const glm::vec3& from, const glm::vec3& to,
                                     uint32_t layerMask, QueryTriggers triggers) {
  ClosestOnLayers ray(ToBullet(from), ToBullet(to), layerMask);
  // Ghosts come first in Bullet's ray results; leaving their group out of the mask skips them.
  if (triggers == QueryTriggers::Ignore) ray.m_collisionFilterMask = filter::kAll ^ filter::kSensor;
  world.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
  if (!ray.hasHit()) return std::nullopt;
  const btCollisionObject* hit = ray.m_collisionObject;
  const auto* entry = static_cast<const PhysicsEntry*>(hit->getUserPointer());
  Collider* collider = hit->getInternalType() == btCollisionObject::CO_GHOST_OBJECT
                           ? entry->sensors[static_cast<std::size_t>(hit->getUserIndex())].collider
                           : entry->SolidColliderAt(ray.childIndex);
  // The distance is measured from the start point in world units, not as Bullet's fraction: a hit
  // halfway along a ray of length 10 gives 5.
  return RaycastHit{collider, ToGlm(ray.m_hitPointWorld), glm::normalize(ToGlm(ray.m_hitNormalWorld)),
                    glm::length(ToGlm(ray.m_hitPointWorld) - from)};
}

}  // namespace engine::detail
