/*
 * Routes effects to two sources and music to a third, finding clips by name in a list that Awake
 * fills when it is empty. Init relies on the sources and clips being in place, so Awake has to run
 * before it. Pauses are counted in pauseHolds_, which also gates PlaySound. The warning routine
 * plays through PlaySound too, so its beeps are dropped during a pause while its real-time wait
 * runs on.
 */
#include "game/services/sound/sound_controller.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "game/core/data_controller.h"
#include "game/services/sound/sound_clips.h"

namespace brimlo {

void SoundController::Awake() {
  Singleton::Awake();
  if (AudioClips.empty()) AudioClips = SoundClips();
  if (!Sound) Sound = MakeSource("Sound");
  if (!Sound2) Sound2 = MakeSource("Sound2");
  if (!BGM) BGM = MakeSource("BGM");
}

engine::Ref<engine::AudioSource> SoundController::MakeSource(const char* name) {
  engine::SceneObject& object = GetRuntime().CreateObject(name, &Object());
  return engine::RefTo(&object.AddComponent<engine::AudioSource>());
}

std::shared_ptr<const engine::AudioClip> SoundController::GetAudioClipByName(std::string_view name) const {
  auto found = std::find_if(AudioClips.begin(), AudioClips.end(),
                            [name](const auto& clip) { return clip && clip->Name() == name; });
  return found == AudioClips.end() ? nullptr : *found;
}

void SoundController::PlaySound(std::string_view name) {
  if (Paused()) return;
  auto clip = GetAudioClipByName(name);
  if (!clip) {
    engine::log::Warning("There is no sound named \"{}\"", name);
    return;
  }
  engine::AudioSource* source = Sound.Get();
  // Sound2 takes the overflow even when it is busy itself: with both playing, a third effect is
  // laid over Sound2.
  if (source && source->IsPlaying()) source = Sound2.Get();
  if (source) source->PlayOneShot(std::move(clip));
}

void SoundController::PlayBGM(std::string_view name, bool loop) {
  if (!BGM) return;
  // An unknown name sets a null clip here, without the warning that PlaySound logs.
  BGM->clip = GetAudioClipByName(name);
  BGM->loop = loop;
  BGM->Play();
}

void SoundController::StopBGM() {
  if (BGM) BGM->Stop();
}

void SoundController::StopSound() {
  if (Sound) Sound->Stop();
  if (Sound2) Sound2->Stop();
}

void SoundController::MuteSound(bool mute) {
  if (Sound) Sound->SetMute(mute);
  if (Sound2) Sound2->SetMute(mute);
}

void SoundController::MuteBGM(bool mute) {
  if (BGM) BGM->SetMute(mute);
}

template <class F>
void SoundController::ForEachSource(F&& f) {
  for (engine::AudioSource* source : {Sound.Get(), Sound2.Get(), BGM.Get()})
    if (source) f(*source);
}

void SoundController::PauseAll() {
  // Only the step from 0 to 1 pauses: after two PauseAll calls, one ResumeAll leaves the count at
  // 1 and the sources still held.
  if (pauseHolds_++ == 0) ForEachSource([](engine::AudioSource& source) { source.Pause(); });
}

void SoundController::ResumeAll() {
  // Without this check the count would fall to -1, and the next PauseAll would not see 0 and would
  // pause nothing.
  if (pauseHolds_ == 0) {
    engine::log::Warning("The sound was resumed without being paused");
    return;
  }
  if (--pauseHolds_ == 0) ForEachSource([](engine::AudioSource& source) { source.UnPause(); });
}

void SoundController::Init() {
  // The one music flag governs the effects as well as the music.
  const bool music = DataController::Instance(GetRuntime()).GetPlayerData().music;
  MuteSound(!music);
  MuteBGM(!music);
  PlayBGM("BGM1", true);
}

void SoundController::PlayWarning() {
  // Overwriting the handle of a running routine would leave nothing to stop it by.
  StopWarning();
  CPlayWarning = StartRoutine(IPlayWarning());
}

void SoundController::StopWarning() {
  if (CPlayWarning) StopRoutine(CPlayWarning);
}

// One routine repeats for as long as the warning runs, so CPlayWarning always names the routine that
// is waiting.
engine::Routine SoundController::IPlayWarning() {
  for (;;) {
    PlaySound("Arlam");
    co_await engine::WaitRealSeconds(kWarningRepeatSeconds);
  }
}

}  // namespace brimlo
