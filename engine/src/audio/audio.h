#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

class Runtime;
class SdlAudioDevice;

// The game's sound output (a module: `runtime.Module<Audio>()`). Sources keep what they play on a
// timeline of the runtime's real time, because a sound card plays on whatever the time scale is;
// that timeline alone decides what counts as playing. By default nothing reaches a device (headless
// runs and tests play silently); the window backend asks for the sound card with OpenDevice, and
// then every voice also goes to it.
class Audio {
 public:
  explicit Audio(Runtime& runtime);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Opens the sound card through SDL2_mixer; without one the game plays on silently (one log line).
  // Call it before anything plays: voices already under way stay silent. True when a device is open.
  bool OpenDevice();
  bool DeviceOpen() const { return device_ != nullptr; }
  // Mixer channels that are sounding right now; 0 without a device.
  int DeviceChannelsPlaying() const;

  // Real seconds since the runtime started: the clock of every voice.
  double Now() const;

  // Used by AudioSource: a voice is one play of a clip, named by the number StartVoice returns.
  uint64_t StartVoice(const std::shared_ptr<const AudioClip>& clip, bool loop, bool muted);
  void StopVoice(uint64_t voice);
  void MuteVoice(uint64_t voice, bool muted);
  void PauseVoice(uint64_t voice, bool paused);

 private:
  Runtime& runtime_;
  std::unique_ptr<SdlAudioDevice> device_;
  uint64_t nextVoice_ = 1;
};

}  // namespace engine
