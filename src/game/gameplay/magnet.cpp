/*
 * Steers loose rigid bodies toward this component's position while the gameplay controller's
 * usingMagnet flag is set. The trigger callbacks keep the list of caught bodies, one entry per
 * body. Each physics step then sets their velocities from that list, passing over kinematic ones.
 */
#include "game/gameplay/magnet.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/runtime.h"
#include "game/gameplay/gameplay_controller.h"

namespace brimlo {

void Magnet::FixedUpdate() {
  if (!GameplayController::Instance(GetRuntime()).usingMagnet) return;
  const glm::vec3 rig = GetTransform().Position();
  const float step = static_cast<float>(GetRuntime().Time().fixedDeltaTime);
  for (const auto& caught : caughtRigidbodies) {
    engine::RigidBody* body = caught.Get();
    if (!body || body->IsKinematic()) continue;
    // Replaces the velocity instead of adding to it, so the pull fades with distance: at force 100
    // and a 0.02 s step, 3 units away gives 6 units per second.
    body->SetLinearVelocity((rig - body->WorldCenterOfMass()) * magnetForce * step);
  }
}

void Magnet::OnTriggerEnter(engine::Collider& other) {
  engine::RigidBody* body = other.AttachedRigidBody();
  if (!body || !GameplayController::Instance(GetRuntime()).usingMagnet) return;
  if (std::find(caughtRigidbodies.begin(), caughtRigidbodies.end(), body) == caughtRigidbodies.end())
    caughtRigidbodies.push_back(engine::RefTo(body));
}

void Magnet::OnTriggerExit(engine::Collider& other) {
  engine::RigidBody* body = other.AttachedRigidBody();
  if (!body || !GameplayController::Instance(GetRuntime()).usingMagnet) return;
  std::erase_if(caughtRigidbodies, [body](const auto& caught) { return caught == body; });
}

}  // namespace brimlo
