#pragma once
// Small scenes for the physics and pointer tests.
#include <string>

#include <glm/glm.hpp>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/application.h"

namespace engine::testing {

constexpr double kStep = 1.0 / 60.0;

inline void Frames(Application& runtime, int count) {
  for (int i = 0; i < count; ++i) runtime.Frame(kStep);
}

// A box collider without a body: a wall or a floor.
inline SceneObject& StaticBox(Runtime& runtime, std::string name, const glm::vec3& position,
                              const glm::vec3& size, SceneObject* parent = nullptr) {
  SceneObject& object = runtime.CreateObject(std::move(name), parent);
  object.GetTransform().SetPosition(position);
  object.AddComponent<BoxCollider>(size);
  return object;
}

// A box with a rigid body of mass 1.
inline SceneObject& BodyBox(Runtime& runtime, std::string name, const glm::vec3& position,
                            const glm::vec3& size = glm::vec3(1.0f), bool kinematic = false) {
  SceneObject& object = StaticBox(runtime, std::move(name), position, size);
  object.AddComponent<RigidBody>(1.0f, kinematic);
  return object;
}

// A floor whose top is the plane y = 0.
inline SceneObject& Floor(Runtime& runtime) {
  return StaticBox(runtime, "floor", {0, -0.5f, 0}, {40, 1, 40});
}

// Runs frames until the body sleeps, at most the given number; returns whether it does.
inline bool RunUntilAsleep(Application& runtime, const RigidBody& body, int maxFrames = 900) {
  for (int i = 0; i < maxFrames && !body.IsSleeping(); ++i) runtime.Frame(kStep);
  return body.IsSleeping();
}

}  // namespace engine::testing
