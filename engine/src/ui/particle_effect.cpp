#include "engine/ui/particle_effect.h"

#include "engine/scene/runtime.h"

namespace engine {
namespace {
// Game time is a sum of frame times; this keeps a 1 s effect over after 60 frames of 1/60 s.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

void ParticleEffect::Play() {
  if (IsAlive()) return;
  running_ = true;
  startedAt_ = GetRuntime().Time().time;
}

bool ParticleEffect::IsAlive() const {
  return running_ && GetRuntime().Time().time - startedAt_ + kTimeEpsilon < duration;
}

double ParticleEffect::Time() const {
  return IsAlive() ? GetRuntime().Time().time - startedAt_ : 0;
}

void ParticleEffect::OnEnable() {
  if (playOnAwake) Play();
}

}  // namespace engine
