/*
 * Holds the settings of a rigid body and passes them to the physics world, which owns the Bullet
 * body. Setters store a value and call Changed, which marks the entry for a rebuild; velocity and
 * sleep state live in Bullet alone and are reached through BuiltBody, which may rebuild first.
 * Enabling the component attaches it to the world and disabling detaches it.
 */
#include "engine/physics/rigid_body.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <cassert>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/runtime.h"
#include "physics/bullet_convert.h"

namespace engine {
namespace {

constexpr float kMinimumMass = 1e-6f;

float ValidMass(float mass) {
  assert(mass > 0 && "a rigid body has a positive mass");
  // With asserts off, a mass of 0 becomes 0.000001; Bullet would take a zero mass for a static
  // object.
  return std::max(mass, kMinimumMass);
}

}  // namespace

RigidBody::RigidBody(float mass, bool kinematic) : mass_(ValidMass(mass)), kinematic_(kinematic) {}

void RigidBody::SetMass(float mass) {
  mass_ = ValidMass(mass);
  Changed();
}

void RigidBody::SetKinematic(bool kinematic) {
  // An unchanged value returns early to spare the entry a rebuild.
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  Changed();
}

void RigidBody::SetUseGravity(bool useGravity) {
  if (useGravity_ == useGravity) return;
  useGravity_ = useGravity;
  Changed();
}

void RigidBody::SetRollingFriction(float rollingFriction) {
  if (rollingFriction_ == rollingFriction) return;
  rollingFriction_ = rollingFriction;
  Changed();
}

glm::vec3 RigidBody::LinearVelocity() const {
  const btRigidBody* body = world_ ? world_->BuiltBody(*this) : nullptr;
  return body ? detail::ToGlm(body->getLinearVelocity()) : glm::vec3(0.0f);
}

void RigidBody::SetLinearVelocity(const glm::vec3& velocity) {
  btRigidBody* body = world_ ? world_->BuiltBody(*this) : nullptr;
  // The velocity is not stored here, so a call outside the world or on a kinematic body is
  // dropped.
  if (!body || kinematic_) return;
  // A sleeping body ignores a new velocity.
  body->activate(true);
  body->setLinearVelocity(detail::ToBullet(velocity));
}

glm::vec3 RigidBody::CenterOfMass() const {
  // A centre set by hand wins over the computed one.
  if (centerOfMass_) return *centerOfMass_;
  glm::vec3 weighted(0.0f);
  float total = 0;
  for (const Collider* collider : Object().GetComponents<Collider>()) {
    if (collider->IsTrigger() || !collider->IsActiveAndEnabled()) continue;
    // Colliders weigh by volume, as if of equal density: volume 1 at x = 0 and volume 3 at x = 4
    // give 12 / 4 = 3. With no volume at all the centre is the object's origin.
    weighted += collider->Center() * collider->LocalVolume();
    total += collider->LocalVolume();
  }
  return total > 0 ? weighted / total : glm::vec3(0.0f);
}

void RigidBody::SetCenterOfMass(const glm::vec3& local) {
  centerOfMass_ = local;
  Changed();
}

glm::vec3 RigidBody::WorldCenterOfMass() const {
  return GetTransform().TransformPoint(CenterOfMass());
}

bool RigidBody::IsSleeping() const {
  const btRigidBody* body = world_ ? world_->BuiltBody(*this) : nullptr;
  return body && body->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::Changed() {
  // Outside the world nothing needs telling, as attaching marks the entry for a build anyway.
  if (world_) world_->Changed(*this);
}

void RigidBody::OnEnable() {
  GetRuntime().Module<PhysicsWorld>().Attach(*this);
}

void RigidBody::OnDisable() {
  if (world_) world_->Detach(*this);
}

}  // namespace engine
