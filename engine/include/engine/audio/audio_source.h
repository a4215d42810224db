#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

// A component that plays clips: its own clip with Play (looping or once), and any number of clips
// laid over it with PlayOneShot. Muting keeps every voice playing silently, so music goes on in
// place; pausing holds every voice where it is until it goes on. The source falls silent when its
// object becomes inactive or is destroyed. What plays is timed in real seconds (see Audio).
class AudioSource : public Component {
 public:
  // What Play starts; changes take effect at the next Play.
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;

  bool Mute() const { return mute_; }
  void SetMute(bool mute);

  // Holds every voice at its place, silent, until UnPause goes on from there; what starts
  // meanwhile waits at its beginning. While paused nothing counts as playing and Time stands still.
  // Muting and pausing are separate: either silences the source.
  void Pause();
  void UnPause();
  bool Paused() const { return paused_; }

  // Starts the own clip from the beginning, ending its previous play; clips laid over it go on. With
  // no clip it only ends the previous play.
  void Play();
  // Plays the clip once on top of whatever the source plays; nothing is stopped.
  void PlayOneShot(std::shared_ptr<const AudioClip> shot);
  // Ends every voice: the own clip and the clips laid over it.
  void Stop();
  // Whether any voice still sounds (a clip played once ends when its length has passed).
  bool IsPlaying() const;
  // The clips sounding now, oldest play first.
  std::vector<std::shared_ptr<const AudioClip>> PlayingClips() const;
  // Seconds into the own clip's current play, from the start of its current round when it loops; 0
  // when the own clip does not play.
  double Time() const;

 protected:
  void OnDisable() override { Stop(); }

 private:
  struct Voice {
    uint64_t id;
    std::shared_ptr<const AudioClip> clip;
    double start;
    bool loop;
    bool own;
  };

  bool Sounding(const Voice& voice, double now) const;
  // The real time of the voices' timeline: it stops while the source is paused.
  double Now() const;
  // Starts a voice, after forgetting those that have ended.
  void StartVoice(std::shared_ptr<const AudioClip> played, bool loops, bool own);
  void EndOwnVoice();

  std::vector<Voice> voices_;
  bool mute_ = false;
  bool paused_ = false;
  double pausedAt_ = 0;
};

}  // namespace engine
