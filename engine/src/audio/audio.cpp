/*
 * Numbers the voices and passes each call about them on to the sound card when one is open.
 * Without a device those calls do nothing, while the numbers and the clock carry on.
 */
#include "audio/audio.h"

#include "audio/sdl_audio_device.h"
#include "engine/scene/runtime.h"

namespace engine {

Audio::Audio(Runtime& runtime) : runtime_(runtime) {}

Audio::~Audio() = default;

bool Audio::OpenDevice() {
  if (!device_) device_ = SdlAudioDevice::Open();
  return device_ != nullptr;
}

int Audio::DeviceChannelsPlaying() const {
  return device_ ? device_->ChannelsPlaying() : 0;
}

double Audio::Now() const {
  return runtime_.Time().realTime;
}

uint64_t Audio::StartVoice(const std::shared_ptr<const AudioClip>& clip, bool loop, bool muted) {
  // A number is used up even without a device, so sources behave the same in silence. Counting
  // from 1 leaves 0 to mark a channel without a voice.
  const uint64_t voice = nextVoice_++;
  if (device_) device_->Start(voice, clip, loop, muted);
  return voice;
}

void Audio::StopVoice(uint64_t voice) {
  if (device_) device_->Stop(voice);
}

void Audio::MuteVoice(uint64_t voice, bool muted) {
  if (device_) device_->SetMuted(voice, muted);
}

void Audio::PauseVoice(uint64_t voice, bool paused) {
  if (device_) device_->SetPaused(voice, paused);
}

}  // namespace engine
