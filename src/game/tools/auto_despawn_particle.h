#pragma once
#include "game/tools/particle_end_watch.h"

namespace Torvik::Tools {

// Hands its object (or its parent's) back to the pool once its particle effect has finished.
class AutoDespawnParticle : public ParticleEndWatch {
 protected:
  void Finished(engine::SceneObject& target) override;
};

}  // namespace Torvik::Tools
