#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The game's one shared, seedable random source. The generator and the ranges are fully defined
// here (not by the standard library's distributions), so a seed gives the same run everywhere.
class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed) { Seed(seed); }
  void Seed(uint64_t seed) { engine_.seed(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32))); }

  uint32_t NextU32() { return static_cast<uint32_t>(engine_()); }
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // A float in [min, max], both ends included.
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // A float in [0, 1], both ends included.
  float Value() { return static_cast<float>(static_cast<double>(NextU32()) / 4294967295.0); }

 private:
  std::mt19937 engine_;
};

}  // namespace engine
