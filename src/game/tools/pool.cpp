/*
 * Recycles one template's instances through a stack of references: Spawn pops until it finds a
 * usable one and falls back to Create, while Despawn pushes. Instances in use are not tracked
 * here. Despawn does not check where an object came from, so the caller picks the right pool
 * through PoolIdentify.
 */
#include "game/tools/pool.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/scene/runtime.h"
#include "game/tools/pool_identify.h"
#include "game/tools/spawnable.h"

namespace Torvik::Tools {

Pool::Pool(engine::Runtime& runtime, const engine::Prefab& prefab, int initialCount)
    : template_(prefab), runtime_(runtime) {
  // Only reserves room; no instance is made yet. A negative count cast without the clamp would
  // become a huge size.
  inactive.reserve(static_cast<std::size_t>(std::max(initialCount, 0)));
}

engine::SceneObject& Pool::Spawn(const glm::vec3& position, const glm::quat& rotation) {
  engine::SceneObject* instance = nullptr;
  // An instance destroyed while it waited is dropped; one about to be destroyed counts as gone.
  while (!instance && !inactive.empty()) {
    engine::SceneObject* top = inactive.back().Get();
    inactive.pop_back();
    if (top && !top->DestroyPending()) instance = top;
  }
  if (!instance) instance = &Create(position, rotation);
  // Counted before OnSpawn, so a delayed return started there records this use and not the
  // previous one.
  if (auto* identify = instance->GetComponent<PoolIdentify>()) ++identify->spawnCount;
  if (auto* spawnable = instance->GetComponent<ISpawnable>()) spawnable->OnSpawn();
  instance->SetParent(nullptr);
  instance->GetTransform().SetPositionAndRotation(position, rotation);
  instance->SetActive(true);
  return *instance;
}

void Pool::Despawn(engine::SceneObject& object) {
  // A second entry for the same object would let two Spawn calls hand it out twice.
  const bool waiting = std::any_of(inactive.begin(), inactive.end(),
                                   [&](const auto& entry) { return entry.Get() == &object; });
  if (!waiting) inactive.push_back(object.GetRef());
  object.SetActive(false);
}

engine::SceneObject& Pool::Create(const glm::vec3& position, const glm::quat& rotation) {
  engine::SceneObject& instance = runtime_.Instantiate(template_, position, rotation);
  instance.SetName(fmt::format("{}{}{}", template_.name, nextId < 10 ? "_0" : "_", nextId));
  ++nextId;
  // weak_from_this gives an empty pointer unless a shared_ptr already owns the pool.
  instance.AddComponent<PoolIdentify>().pool = weak_from_this();
  return instance;
}

}  // namespace Torvik::Tools
