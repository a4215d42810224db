/*
 * Stops and restarts game time and sound as a pair; holding_ makes a repeated call of either do
 * nothing.
 */
#include "game/ads/screens/game_stand_still.h"

#include "engine/scene/runtime.h"
#include "game/services/sound/sound_controller.h"

namespace brimlo {

void GameStandStill::Hold(engine::Runtime& runtime) {
  // A second Hold would save the scale 0 set by the first, and Release would then leave the game
  // stopped.
  if (holding_) return;
  holding_ = true;
  timeScale_ = runtime.Time().timeScale;
  runtime.Time().timeScale = 0;
  // Before the gameplay scene there is no sound to pause.
  sound_ = engine::RefTo(SoundController::Existing(runtime));
  if (sound_) sound_->PauseAll();
}

void GameStandStill::Release(engine::Runtime& runtime) {
  if (!holding_) return;
  holding_ = false;
  runtime.Time().timeScale = timeScale_;
  if (sound_) sound_->ResumeAll();
  sound_.Reset();
}

}  // namespace brimlo
