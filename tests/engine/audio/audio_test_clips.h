#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::testing {

// A quiet clip of the given length; the audio tests only look at timing.
inline std::shared_ptr<const AudioClip> ClipOf(std::string name, double seconds) {
  const auto samples = static_cast<size_t>(seconds * AudioClip::kSampleRate);
  return std::make_shared<const AudioClip>(std::move(name), std::vector<int16_t>(samples, 100));
}

}  // namespace engine::testing
