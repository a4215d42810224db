/*
 * Keeps a list of voices with their start times on Audio's clock, and works out what is playing by
 * comparing those times with the present, not by asking the device. Play replaces the source's own
 * voice, while PlayOneShot adds voices beside it. A pause freezes the source's clock, and UnPause
 * moves the start times on by its length. Starts, stops, mutes and pauses also go to Audio by
 * voice number.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "audio/audio.h"
#include "engine/platform/log.h"
#include "engine/scene/runtime.h"

namespace engine {

// A clip of length 0 never sounds, even looped, which also keeps Time from dividing by a zero
// length.
bool AudioSource::Sounding(const Voice& voice, double now) const {
  const double length = voice.clip->Length();
  return length > 0 && (voice.loop || now < voice.start + length);
}

void AudioSource::SetMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  if (voices_.empty()) return;
  Audio& audio = GetRuntime().Module<Audio>();
  for (const Voice& voice : voices_) audio.MuteVoice(voice.id, mute);
}

double AudioSource::Now() const {
  return paused_ ? pausedAt_ : GetRuntime().Module<Audio>().Now();
}

void AudioSource::Pause() {
  if (paused_) return;
  // Read before paused_ is set, since from then on Now returns pausedAt_ itself.
  pausedAt_ = Now();
  paused_ = true;
  if (voices_.empty()) return;
  Audio& audio = GetRuntime().Module<Audio>();
  for (const Voice& voice : voices_) audio.PauseVoice(voice.id, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (voices_.empty()) return;
  Audio& audio = GetRuntime().Module<Audio>();
  // Every voice starts later by the time the source stood still, so it goes on where it stopped.
  const double held = audio.Now() - pausedAt_;
  // A voice started at 10 and paused at 12 has played 2 seconds. Resumed at 15, held is 3 and its
  // start becomes 13, so 15 - 13 gives 2 again.
  for (Voice& voice : voices_) {
    voice.start += held;
    audio.PauseVoice(voice.id, false);
  }
}

void AudioSource::StartVoice(std::shared_ptr<const AudioClip> played, bool loops, bool own) {
  if (!IsActiveAndEnabled()) {
    log::Warning("{} cannot play \"{}\": its audio source is inactive", Object().Name(), played->Name());
    return;
  }
  Audio& audio = GetRuntime().Module<Audio>();
  const double now = Now();
  // Voices that have run out stay listed until a later start or stop removes them, so readers of
  // the list must test Sounding.
  std::erase_if(voices_, [&](const Voice& voice) { return !Sounding(voice, now); });
  const uint64_t id = audio.StartVoice(played, loops, mute_);
  // A voice started during a pause has pausedAt_ as its start, so it begins from its first sample
  // at UnPause.
  if (paused_) audio.PauseVoice(id, true);
  voices_.push_back({id, std::move(played), now, loops, own});
}

void AudioSource::EndOwnVoice() {
  // There is at most one own voice, because Play ends the old one before it starts the next.
  auto own = std::find_if(voices_.begin(), voices_.end(), [](const Voice& voice) { return voice.own; });
  if (own == voices_.end()) return;
  GetRuntime().Module<Audio>().StopVoice(own->id);
  voices_.erase(own);
}

void AudioSource::Play() {
  EndOwnVoice();
  if (clip) StartVoice(clip, loop, true);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot) {
  if (shot) StartVoice(std::move(shot), false, false);
}

void AudioSource::Stop() {
  if (voices_.empty()) return;
  Audio& audio = GetRuntime().Module<Audio>();
  for (const Voice& voice : voices_) audio.StopVoice(voice.id);
  voices_.clear();
}

bool AudioSource::IsPlaying() const {
  if (paused_ || voices_.empty()) return false;
  const double now = Now();
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& voice) { return Sounding(voice, now); });
}

std::vector<std::shared_ptr<const AudioClip>> AudioSource::PlayingClips() const {
  std::vector<std::shared_ptr<const AudioClip>> playing;
  if (paused_ || voices_.empty()) return playing;
  const double now = Now();
  for (const Voice& voice : voices_)
    if (Sounding(voice, now)) playing.push_back(voice.clip);
  return playing;
}

double AudioSource::Time() const {
  if (voices_.empty()) return 0;
  const double now = Now();
  for (const Voice& voice : voices_) {
    if (!voice.own || !Sounding(voice, now)) continue;
    const double elapsed = now - voice.start;
    // 7 seconds into a looping clip of 3 seconds the position is 1.
    return voice.loop ? std::fmod(elapsed, voice.clip->Length()) : elapsed;
  }
  return 0;
}

}  // namespace engine
