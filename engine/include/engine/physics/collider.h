#pragma once
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

class btCollisionShape;

namespace engine {

class PhysicsWorld;
class RigidBody;
namespace detail {
struct PhysicsEntry;
class TriggerTracker;
}  // namespace detail

// The shape of a scene object for the physics and for ray picking. Dimensions are in the object's
// local units: the object's world scale (its own and its ancestors') stretches the shape, and a
// scale change reshapes it before the next step or query. A trigger collider does not collide; it
// reports what it touches (Component::OnTriggerEnter / OnTriggerExit).
class Collider : public Component {
 public:
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  // The shape's centre in the object's local coordinates.
  glm::vec3 Center() const { return center_; }
  void SetCenter(const glm::vec3& center);
  // The RigidBody on this collider's object, or null: then the collider is static.
  RigidBody* AttachedRigidBody() const;
  // The volume at scale 1; it weighs this collider in a body's automatic centre of mass.
  virtual float LocalVolume() const = 0;

 protected:
  explicit Collider(const glm::vec3& center) : center_(center) {}
  void OnEnable() override;
  void OnDisable() override;
  // Subclasses call it when their dimensions change.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend struct detail::PhysicsEntry;
  friend class detail::TriggerTracker;
  // The shape for the given world scale (each component at least a small positive size), centred
  // on the origin; null when the collider cannot make one, after saying why in the log.
  virtual std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const = 0;

  PhysicsWorld* world_ = nullptr;  // set while the collider is in the world
  uint64_t serial_ = 0;            // order of joining the world; orders the trigger reports
  bool trigger_ = false;
  glm::vec3 center_;
};

}  // namespace engine
