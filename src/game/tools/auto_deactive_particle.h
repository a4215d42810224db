#pragma once
#include "game/tools/particle_end_watch.h"

namespace Torvik::Tools {

// Hides its object (or its parent's) once its particle effect has finished, for effects that belong
// to the scene rather than the pool.
class AutoDeactiveParticle : public ParticleEndWatch {
 protected:
  void Finished(engine::SceneObject& target) override { target.SetActive(false); }
};

}  // namespace Torvik::Tools
