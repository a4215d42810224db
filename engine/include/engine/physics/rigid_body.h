#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

class PhysicsWorld;

// Makes its object a moving body, shaped by the colliders on the same object. A dynamic body falls
// and collides, and its pose is written back to the transform after each step; setting the
// transform's position or rotation moves it at once. A kinematic body follows its transform (moved
// by code) and pushes dynamic bodies out of its way without being pushed itself. A body that leaves
// the world (its object inactive, a component disabled) comes back at rest.
class RigidBody : public Component {
 public:
  explicit RigidBody(float mass = 1, bool kinematic = false);

  float Mass() const { return mass_; }
  // Mass is positive; anything else is a mistake of the caller.
  void SetMass(float mass);
  bool IsKinematic() const { return kinematic_; }
  // Switchable at any time. A body turning dynamic starts at rest and falls from where it is.
  void SetKinematic(bool kinematic);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  // How strongly the body resists rolling and spinning in place on what it touches. Zero, the
  // default, lets a ball on a flat floor roll on forever.
  float RollingFriction() const { return rollingFriction_; }
  void SetRollingFriction(float rollingFriction);

  // World units per second. Setting it wakes the body; it is ignored while the body is kinematic
  // (its velocity comes from its moves) or out of the world (inactive), which reads zero.
  glm::vec3 LinearVelocity() const;
  void SetLinearVelocity(const glm::vec3& velocity);

  // In the object's local coordinates (scaled with the object). Until set, the volume-weighted
  // middle of the object's enabled non-trigger colliders.
  glm::vec3 CenterOfMass() const;
  void SetCenterOfMass(const glm::vec3& local);
  glm::vec3 WorldCenterOfMass() const;

  // Whether the simulation has put the body to sleep: it stopped moving and costs nothing until
  // something touches or moves it.
  bool IsSleeping() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  void Changed();

  PhysicsWorld* world_ = nullptr;  // set while the body is in the world
  float mass_;
  bool kinematic_;
  bool useGravity_ = true;
  float rollingFriction_ = 0;
  std::optional<glm::vec3> centerOfMass_;
};

}  // namespace engine
