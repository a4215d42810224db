#pragma once
#include <algorithm>
#include <cstdint>

namespace Torvik::Tools {

// value + amount, kept within low to high; the sum is formed in 64 bits, so it never wraps.
constexpr int32_t SaturatingAdd(int32_t value, int32_t amount, int32_t low, int32_t high) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} + amount, low, high));
}

// A reward paid into a counter that stops at `high`; a reward of a negative amount adds nothing.
constexpr int32_t AddReward(int32_t value, int32_t reward, int32_t high) {
  return std::max(value, SaturatingAdd(value, std::max(reward, 0), INT32_MIN, high));
}

}  // namespace Torvik::Tools
