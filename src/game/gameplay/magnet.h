#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class RigidBody;
}

namespace brimlo {

// The magnet rig's pull: while the magnet runs, loose bodies inside its trigger volume are drawn
// toward the rig on every physics step.
class Magnet : public engine::Component {
 public:
  float magnetForce = 100;
  std::vector<engine::Ref<engine::RigidBody>> caughtRigidbodies;

  void Clear() { caughtRigidbodies.clear(); }

  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace brimlo
