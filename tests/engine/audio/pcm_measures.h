#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::testing {

// Measures of 16-bit mono samples for the audio tests.

// The largest magnitude among samples [from, to).
inline int Peak(const std::vector<int16_t>& s, size_t from = 0, size_t to = SIZE_MAX) {
  int peak = 0;
  for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::abs(int{s[i]}));
  return peak;
}

// The largest change from one sample to the next.
inline int LargestStep(const std::vector<int16_t>& s) {
  int step = 0;
  for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
  return step;
}

// Upward zero crossings per second over [from, to) seconds: the frequency of a plain tone.
inline double Crossings(const std::vector<int16_t>& s, double from, double to) {
  constexpr int kRate = AudioClip::kSampleRate;
  int count = 0;
  const size_t end = std::min(s.size(), static_cast<size_t>(to * kRate));
  for (auto i = static_cast<size_t>(from * kRate) + 1; i < end; ++i)
    if (s[i - 1] < 0 && s[i] >= 0) ++count;
  return count / (to - from);
}

}  // namespace engine::testing
