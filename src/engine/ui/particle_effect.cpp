#include "engine/ui/particle_effect.h"

#include "engine/scene/runtime.h"

namespace engine {
namespace {
// Game time is a sum of frame times; this keeps a 1 s effect over after 60 frames of 1/60 s.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

void ParticleEffect::Play() {
  running_ = true;
  startedAt_ = GetRuntime().Time().time;
}

bool ParticleEffect::IsAlive() const {
  return running_ && GetRuntime().Time().time - startedAt_ + kTimeEpsilon < duration;
}

void ParticleEffect::OnEnable() {
  if (playOnAwake) Play();
}

}  // namespace engine
