/*
 * Passes the target that ParticleEndWatch picked, object or parent, to the pool.
 */
#include "game/tools/auto_despawn_particle.h"

#include "game/tools/smart_pool.h"

namespace Torvik::Tools {

void AutoDespawnParticle::Finished(engine::SceneObject& target) {
  SmartPool::Instance(GetRuntime()).Despawn(target);
}

}  // namespace Torvik::Tools
