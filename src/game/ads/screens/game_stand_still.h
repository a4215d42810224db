#pragma once
#include "engine/scene/ref.h"

namespace engine {
class Runtime;
}

namespace brimlo {

class SoundController;

// Holds the game still behind a full-screen ad: game time stops (time scale 0) and the music and
// effects pause. Release puts back the time scale that was there before, and lets the sound go on
// under the player's own mute, which it never touches.
class GameStandStill {
 public:
  void Hold(engine::Runtime& runtime);
  void Release(engine::Runtime& runtime);
  bool Holding() const { return holding_; }

 private:
  bool holding_ = false;
  double timeScale_ = 1;
  // The controller that was paused: only that one is resumed.
  engine::Ref<SoundController> sound_;
};

}  // namespace brimlo
