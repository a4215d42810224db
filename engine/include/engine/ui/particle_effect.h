#pragma once
#include "engine/scene/component.h"

namespace engine {

// A particle effect that runs for `duration` seconds of game time. It keeps only whether it runs;
// the window backend draws the particles.
class ParticleEffect : public Component {
 public:
  double duration = 1;
  bool playOnAwake = true;  // starts by itself each time its object becomes active

  // Starts the effect, unless it is running already: then it goes on as it is.
  void Play();
  // Removes every live particle, which ends the effect.
  void Clear() { running_ = false; }
  // Whether particles are still live: from Play until `duration` has passed, unless cleared.
  bool IsAlive() const;
  // Whether the effect is emitting; the stand-in emits for as long as particles live.
  bool IsPlaying() const { return IsAlive(); }
  // Game seconds since the effect last started; 0 when it is not alive.
  double Time() const;

 protected:
  void OnEnable() override;
  // An effect whose object is switched off loses its particles.
  void OnDisable() override { Clear(); }

 private:
  bool running_ = false;
  double startedAt_ = 0;
};

}  // namespace engine
