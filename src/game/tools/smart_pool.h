#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <string_view>

#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "game/tools/pool.h"
#include "game/tools/singleton.h"

namespace Torvik::Tools {

// The game's one pool of reusable scene objects, with one Pool per template, so that items, rewards
// and effects are not created and destroyed on every use. Instances handed back wait, inactive,
// under the pool's own object.
class SmartPool : public Singleton<SmartPool> {
 public:
  static constexpr int DEFAULT_POOL_SIZE = 5;

  // An instance of the template at the pose, active, as a root object; null for an absent template.
  engine::SceneObject* Spawn(const engine::Prefab* prefab, const glm::vec3& position,
                             const glm::quat& rotation = glm::quat(1, 0, 0, 0));
  // Hands a pooled instance back to its pool; an object that did not come from a pool is only
  // deactivated.
  void Despawn(engine::SceneObject& object);
  // Makes `count` instances ready ahead of play.
  void Preload(const engine::Prefab* prefab, int count);
  // Preloads every template of a resource folder.
  void PreloadResource(std::string_view folder, int count);
  // Creates the template's pool with the given capacity unless it has one; an absent template is
  // ignored.
  void Init(const engine::Prefab* prefab, int count);

  engine::SceneObject& Container() const { return Object(); }
  // The template's pool, or null before its first use.
  const Pool* FindPool(const engine::Prefab* prefab) const;

 private:
  std::map<const engine::Prefab*, std::shared_ptr<Pool>> pools;
};

}  // namespace Torvik::Tools
