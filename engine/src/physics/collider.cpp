/*
 * Passes a collider's changes on to the physics world it is attached to; OnEnable and OnDisable
 * attach and detach it, and without a world_ a change is just stored.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/runtime.h"

namespace engine {

void Collider::SetTrigger(bool trigger) {
  // An unchanged value reports nothing to the world.
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& center) {
  center_ = center;
  ShapeChanged();
}

RigidBody* Collider::AttachedRigidBody() const {
  return Object().GetComponent<RigidBody>();
}

void Collider::ShapeChanged() {
  if (world_) world_->Changed(*this);
}

void Collider::OnEnable() {
  GetRuntime().Module<PhysicsWorld>().Attach(*this);
}

void Collider::OnDisable() {
  if (world_) world_->Detach(*this);
}

}  // namespace engine
