/*
 * Plays voices on SDL_mixer channels. Open starts SDL's audio and then the mixer; Start turns a
 * clip into a cached chunk, finds an idle channel and notes the voice's number for it. Later calls
 * look the channel up by that number and do nothing once the voice has ended. The destructor takes
 * everything down in the reverse order.
 */
#include "audio/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/platform/log.h"

namespace engine {
namespace {

// Writes the low byte first, as WAV requires on any machine: 44100 in 4 bytes becomes 44 AC 00 00
// in hex.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The clip as a WAV file in memory, so that SDL_mixer converts it to the device's format itself.
std::vector<uint8_t> WavImage(const AudioClip& clip) {
  const auto dataBytes = static_cast<uint32_t>(clip.Samples().size() * sizeof(int16_t));
  const auto rate = static_cast<uint32_t>(clip.SampleRate());
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  const auto tag = [&out](const char* text) { out.insert(out.end(), text, text + 4); };
  tag("RIFF");
  // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes, hence 36.
  Put(out, 36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 1, 2);  // mono
  Put(out, rate, 4);
  // Bytes per second at 2 bytes a sample; the next two fields are the bytes of one sample frame
  // and the bits of one sample.
  Put(out, rate * 2, 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  tag("data");
  Put(out, dataBytes, 4);
  for (int16_t sample : clip.Samples()) Put(out, static_cast<uint16_t>(sample), 2);
  return out;
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::Info("No audio device; playing silently ({})", SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    log::Info("No audio device; playing silently ({})", Mix_GetError());
    // No object exists yet whose destructor would undo the start of the subsystem.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
}

SdlAudioDevice::SdlAudioDevice() : channelVoice_(kChannels, 0) {}

SdlAudioDevice::~SdlAudioDevice() {
  // Channels stop before their chunks are freed, and the chunks go while the mixer is still open.
  Mix_HaltChannel(-1);
  for (const LoadedClip& loaded : chunks_) Mix_FreeChunk(loaded.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
  // Clips are matched by address, so two clips with equal samples get a chunk each. Chunks stay
  // until the device is destroyed.
  for (const LoadedClip& loaded : chunks_)
    if (loaded.clip == clip) return loaded.chunk;
  const std::vector<uint8_t> wav = WavImage(*clip);
  // The final 1 makes SDL_mixer close the stream, even on failure. The chunk holds its own
  // samples, so wav may go at the end of this method.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (!chunk) {
    log::Warning("The sound \"{}\" could not be loaded: {}", clip->Name(), Mix_GetError());
    return nullptr;
  }
  chunks_.push_back({clip, chunk});
  return chunk;
}

void SdlAudioDevice::Start(uint64_t voice, const std::shared_ptr<const AudioClip>& clip, bool loop,
                           bool muted) {
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return;
  // The channel is picked here instead of leaving it to the mixer, because the volume left by an
  // earlier voice has to be replaced before play starts.
  int free = 0;
  while (free < kChannels && Mix_Playing(free)) ++free;
  if (free == kChannels) {
    log::Debug("Every mixer channel is busy; \"{}\" is not heard", clip->Name());
    return;
  }
  // The volume is set before the channel starts, so a muted voice never sounds for a moment.
  Mix_Volume(free, muted ? 0 : MIX_MAX_VOLUME);
  if (Mix_PlayChannel(free, chunk, loop ? -1 : 0) < 0) {
    log::Warning("The sound \"{}\" could not be played: {}", clip->Name(), Mix_GetError());
    return;
  }
  channelVoice_[static_cast<size_t>(free)] = voice;
}

int SdlAudioDevice::ChannelOf(uint64_t voice) const {
  // A voice that runs out leaves its number behind, so a match counts only while the channel is
  // still playing.
  for (int channel = 0; channel < kChannels; ++channel)
    if (channelVoice_[static_cast<size_t>(channel)] == voice && Mix_Playing(channel)) return channel;
  return -1;
}

void SdlAudioDevice::Stop(uint64_t voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channelVoice_[static_cast<size_t>(channel)] = 0;
}

void SdlAudioDevice::SetMuted(uint64_t voice, bool muted) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, muted ? 0 : MIX_MAX_VOLUME);
}

void SdlAudioDevice::SetPaused(uint64_t voice, bool paused) {
  // A paused channel still counts as playing, so it keeps its voice.
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  if (paused)
    Mix_Pause(channel);
  else
    Mix_Resume(channel);
}

int SdlAudioDevice::ChannelsPlaying() const {
  return Mix_Playing(-1);
}

}  // namespace engine
