#pragma once
#include <filesystem>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

// The video file's sound track as one mono clip at AudioClip::kSampleRate, at most `maxSeconds`
// long; nullptr (with a log line) when it has none the game can decode. A damaged track keeps the
// sound decoded before the damage.
std::shared_ptr<const AudioClip> DecodeSoundTrack(const std::filesystem::path& file, double maxSeconds);

}  // namespace engine
