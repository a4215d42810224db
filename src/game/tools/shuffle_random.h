#pragma once
#include "engine/platform/random.h"
#include "engine/scene/runtime.h"

namespace Torvik::Tools {

// The random source of the box shuffle, a module of the runtime, so that its draws leave the shared
// sequence alone. Made on the first shuffle and seeded from the run's seed, so a seeded run
// shuffles the same way.
class ShuffleRandom {
 public:
  explicit ShuffleRandom(const engine::Runtime& runtime) : random_(~runtime.RunSeed()) {}
  engine::Random& Source() { return random_; }

 private:
  engine::Random random_;
};

}  // namespace Torvik::Tools
