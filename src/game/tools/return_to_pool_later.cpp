#include "game/tools/return_to_pool_later.h"

#include "game/tools/pool_identify.h"
#include "game/tools/smart_pool.h"

namespace Torvik::Tools {
namespace {

// Which use of the instance this is; 0 for an object that did not come from a pool.
uint64_t SpawnCountOf(const engine::SceneObject& object) {
  const auto* identify = object.GetComponent<PoolIdentify>();
  return identify ? identify->spawnCount : 0;
}

}  // namespace

engine::Routine IReturnToPoolLater(engine::SceneObject& object, double realSeconds) {
  const engine::Ref<engine::SceneObject> ref = object.GetRef();
  const uint64_t spawn = SpawnCountOf(object);
  co_await engine::WaitRealSeconds(realSeconds);
  engine::SceneObject* still = ref.Get();
  if (!still || !still->ActiveSelf() || SpawnCountOf(*still) != spawn) co_return;
  SmartPool::Instance(still->GetRuntime()).Despawn(*still);
}

}  // namespace Torvik::Tools
