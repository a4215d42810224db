#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/routine/routine.h"
#include "engine/scene/ref.h"
#include "game/tools/singleton.h"

namespace brimlo {

// Plays the game's sound effects by name on two sources and its music on a third, and applies the
// player's sound switch to all three. Sources the scene does not supply are made on waking, as
// children named "Sound", "Sound2" and "BGM"; with no clips supplied it takes the game's own set.
class SoundController : public Torvik::Tools::Singleton<SoundController> {
 public:
  static constexpr double kWarningRepeatSeconds = 11;

  std::vector<std::shared_ptr<const engine::AudioClip>> AudioClips;
  engine::Ref<engine::AudioSource> Sound;
  engine::Ref<engine::AudioSource> Sound2;
  engine::Ref<engine::AudioSource> BGM;
  engine::RoutineHandle CPlayWarning;

  // The first clip of that exact name, or null.
  std::shared_ptr<const engine::AudioClip> GetAudioClipByName(std::string_view name) const;
  // Plays the clip once on Sound, or on Sound2 while Sound still plays; laid over what the source
  // plays. An unknown name plays nothing.
  void PlaySound(std::string_view name);
  // Starts the named clip on BGM from the beginning.
  void PlayBGM(std::string_view name, bool loop);
  void StopBGM();
  void StopSound();
  void MuteSound(bool mute);
  void MuteBGM(bool mute);
  // Holds the music and the effects where they are while something stands in front of the game (a
  // full-screen ad), leaving the player's mute as it is; they go on when every PauseAll has had its
  // ResumeAll. Effects asked for meanwhile are dropped rather than played late.
  void PauseAll();
  void ResumeAll();
  bool Paused() const { return pauseHolds_ > 0; }
  // Applies the player's sound switch to the three sources, then starts "BGM1" in a loop.
  void Init();
  void PlayButtonSound() { PlaySound("button"); }
  void PlayButton() { PlaySound("tapButton"); }
  // Sounds "Arlam" every 11 seconds of real time, also while the game is paused, until StopWarning.
  // A second PlayWarning restarts the warning rather than leaving the first one ringing unstoppably.
  void PlayWarning();
  void StopWarning();

 protected:
  void Awake() override;

 private:
  engine::Routine IPlayWarning();
  engine::Ref<engine::AudioSource> MakeSource(const char* name);
  template <class F>
  void ForEachSource(F&& f);

  int pauseHolds_ = 0;
};

}  // namespace brimlo
