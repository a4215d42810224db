#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

struct Mix_Chunk;

namespace engine {

// The sound card through SDL2_mixer: each voice sounds on a mixer channel of its own, and muting a
// voice sets its channel's volume to 0 so that it plays on in place; pausing one holds its channel,
// which stays the voice's. Only Audio uses it.
class SdlAudioDevice {
 public:
  static constexpr int kChannels = 32;

  // Null when no device opens; the reason goes to the log.
  static std::unique_ptr<SdlAudioDevice> Open();
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  void Start(uint64_t voice, const std::shared_ptr<const AudioClip>& clip, bool loop, bool muted);
  void Stop(uint64_t voice);
  void SetMuted(uint64_t voice, bool muted);
  void SetPaused(uint64_t voice, bool paused);
  int ChannelsPlaying() const;

 private:
  struct LoadedClip {
    // Held so that the clip's address cannot be reused by another clip while the chunk is cached.
    std::shared_ptr<const AudioClip> clip;
    Mix_Chunk* chunk;
  };

  SdlAudioDevice();
  Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
  // The channel the voice sounds on, or -1 once it has ended or its channel went to another voice.
  int ChannelOf(uint64_t voice) const;

  std::vector<LoadedClip> chunks_;
  std::vector<uint64_t> channelVoice_;
};

}  // namespace engine
