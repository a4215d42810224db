/*
 * Looks up the effect once at Start and polls it each frame; without an effect, Finished is not
 * called.
 */
#include "game/tools/particle_end_watch.h"

namespace Torvik::Tools {

void ParticleEndWatch::Start() {
  ps = engine::RefTo(Object().GetComponent<engine::ParticleEffect>());
}

void ParticleEndWatch::Update() {
  const engine::ParticleEffect* effect = ps.Get();
  if (!effect || effect->IsAlive()) return;
  // An object without a parent is handed over itself, even with isGotParrent set.
  engine::SceneObject* parent = isGotParrent ? Object().Parent() : nullptr;
  Finished(parent ? *parent : Object());
}

}  // namespace Torvik::Tools
