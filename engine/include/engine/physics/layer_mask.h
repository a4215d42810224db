#pragma once
#include <cstdint>

namespace engine::layers {

// Scene objects carry one of 32 layers. Every layer collides with every other; masks of layers
// only choose what a query sees.
constexpr int kCount = 32;
// The layer that pointer picking never sees.
constexpr int kIgnoreRaycast = 2;
constexpr uint32_t kAll = 0xFFFFFFFFu;

// The mask of one layer; 0 for a number outside 0..31.
constexpr uint32_t Bit(int layer) {
  return layer >= 0 && layer < kCount ? 1u << layer : 0u;
}
constexpr bool Contains(uint32_t mask, int layer) {
  return (mask & Bit(layer)) != 0;
}

}  // namespace engine::layers
