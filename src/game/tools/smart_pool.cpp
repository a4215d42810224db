/*
 * Routes spawns and returns to one Pool per template, keyed by the prefab's address. Spawn creates
 * a missing pool through Init, and Preload fills one by spawning and then returning. Despawn finds
 * the way back through the object's PoolIdentify, not through the map.
 */
#include "game/tools/smart_pool.h"

#include <vector>

#include "engine/scene/runtime.h"
#include "game/tools/pool_identify.h"

namespace Torvik::Tools {

engine::SceneObject* SmartPool::Spawn(const engine::Prefab* prefab, const glm::vec3& position,
                                      const glm::quat& rotation) {
  if (!prefab) return nullptr;
  // Leaves an existing pool and its capacity as they are; either way the lookup below finds an
  // entry.
  Init(prefab, DEFAULT_POOL_SIZE);
  return &pools.at(prefab)->Spawn(position, rotation);
}

void SmartPool::Despawn(engine::SceneObject& object) {
  auto* identify = object.GetComponent<PoolIdentify>();
  // A pool that ended with an earlier SmartPool can take nothing back.
  std::shared_ptr<Pool> pool = identify ? identify->pool.lock() : nullptr;
  if (!pool) {
    object.SetActive(false);
    return;
  }
  object.SetParent(&Container());
  pool->Despawn(object);
}

void SmartPool::Preload(const engine::Prefab* prefab, int count) {
  if (!prefab) return;
  Init(prefab, count);
  std::vector<engine::SceneObject*> spawned;
  // All are taken before any goes back, since returning each at once would hand out the same one
  // again. With 2 usable instances waiting and a count of 5, 3 are created.
  for (int i = 0; i < count; ++i) spawned.push_back(Spawn(prefab, glm::vec3(0)));
  for (engine::SceneObject* instance : spawned) Despawn(*instance);
}

void SmartPool::PreloadResource(std::string_view folder, int count) {
  for (const engine::Prefab* prefab : GetRuntime().Resources().LoadAll(folder)) Preload(prefab, count);
}

void SmartPool::Init(const engine::Prefab* prefab, int count) {
  if (prefab && !pools.contains(prefab))
    pools.emplace(prefab, std::make_shared<Pool>(GetRuntime(), *prefab, count));
}

const Pool* SmartPool::FindPool(const engine::Prefab* prefab) const {
  auto it = pools.find(prefab);
  return it == pools.end() ? nullptr : it->second.get();
}

}  // namespace Torvik::Tools
