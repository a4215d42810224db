#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/frame_system.h"

class btRigidBody;

namespace engine {

class Collider;
class RigidBody;
class Runtime;
class SceneObject;
namespace detail {
struct PhysicsEntry;
}

// The rigid-body world of a runtime (a module: `GetRuntime().Module<PhysicsWorld>()`). Each fixed
// step of 1/60 s it takes the moves that game code made to transforms, advances the simulation by
// one step, writes the poses of moving dynamic bodies back to their transforms and then reports
// the trigger pairs that began and ended, to the components of both objects.
//
// The RigidBody and the colliders of one scene object make one body; colliders on an object
// without a RigidBody are static. Objects take part while they are active and their components
// enabled. Trigger colliders report the non-trigger colliders they touch when at least one of the
// two objects has a RigidBody. A pair whose collider leaves the world (disabled, inactive,
// destroyed) ends without a report.
// An axis-aligned box in world space.
struct WorldBounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
};

class PhysicsWorld : public FrameSystem {
 public:
  static constexpr float kGravity = -9.81f;  // along y
  // Rays are cut to this length, so an endless ray stays finite for the simulation.
  static constexpr float kMaxRayDistance = 1e5f;

  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The nearest collider on a layer of layerMask that the ray meets within maxDistance. It sees
  // the transforms as they are now, moves made since the last step included. A zero direction
  // meets nothing.
  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    uint32_t layerMask = layers::kAll,
                                    QueryTriggers triggers = QueryTriggers::Ignore);

  // The box around the solid colliders of an object as they are now (moves made since the last
  // step included); none when it has no solid in the world. Every point a ray can meet lies in it.
  std::optional<WorldBounds> SolidBounds(const SceneObject& object);

  // The share of a deep overlap between two bodies (over 4 cm, deeper than a resting contact
  // sinks) that a step pushes apart; Bullet's 0.2 unless set. Bodies spawned into each other part
  // within a few steps at 0.8.
  void SetOverlapPushRate(float rate);

  // Rigid bodies in the world, and those of them that are awake (kinematic ones always are), as
  // of the last step or query.
  int BodyCount() const;
  int AwakeBodyCount() const;

  void FixedStep(double dt) override;
  void ObjectDestroyed(SceneObject& object) override;

 private:
  friend class Collider;
  friend class RigidBody;
  struct Impl;

  // Called by the components as they join, change and leave.
  void Attach(Collider& collider);
  void Detach(Collider& collider);
  void Changed(Collider& collider);
  void Attach(RigidBody& body);
  void Detach(RigidBody& body);
  void Changed(RigidBody& body);
  // The Bullet body of a RigidBody, built at once if a change is pending; null while it is not in
  // the world.
  btRigidBody* BuiltBody(const RigidBody& body);

  // Builds what changed and takes the moves made to transforms since the last look.
  void Prepare();

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
