#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/scene/prefab.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace Torvik::Tools {

// The instances of one template: it creates them on demand and keeps those handed back, inactive,
// for reuse, last returned first. Owned by SmartPool through a shared pointer, so that the instances'
// PoolIdentify can notice when the pool is gone.
class Pool : public std::enable_shared_from_this<Pool> {
 public:
  Pool(engine::Runtime& runtime, const engine::Prefab& prefab, int initialCount);

  // A waiting instance, or a new one when none waits, as a root object at the pose, activated.
  engine::SceneObject& Spawn(const glm::vec3& position, const glm::quat& rotation);
  // Keeps the instance for reuse (once, however often it is handed back) and deactivates it.
  void Despawn(engine::SceneObject& object);

  int nextId = 0;                                          // how many instances this pool has created
  std::vector<engine::Ref<engine::SceneObject>> inactive;  // a stack; its back is the top
  const engine::Prefab& template_;                         // `template` itself is a keyword

 private:
  engine::Runtime& runtime_;
  engine::SceneObject& Create(const glm::vec3& position, const glm::quat& rotation);
};

}  // namespace Torvik::Tools
