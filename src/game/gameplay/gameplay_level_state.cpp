// The level's life: its state, holding and releasing it, and going back to play after a continue.
#include "engine/scene/runtime.h"
#include "game/gameplay/gameplay_controller.h"

namespace brimlo {

void GameplayController::SetState(LevelState state) {
  state_ = state;
  SyncEndGame();
}

void GameplayController::SyncEndGame() {
  if (EndGame.value_ == !InPlay()) return;
  EndGame.value_ = !InPlay();
  PlayChanged.Invoke();
}

void GameplayController::StopLevelRoutines() {
  ++levelRun_;
  StopAllRoutines();
  CCountdownTime = {};
  CHint = {};
}

void GameplayController::ReturnToPlay(LevelState from) {
  if (state_ != from) return;
  SetState(LevelState::Playing);
  // A tray that filled up while the level stood (a landing after the time ran out) is out of box.
  if (itemArray.size() >= itemContainers.size()) OnLoseLevel(true);
}

engine::Routine GameplayController::IReturnToPlay(double realSeconds, LevelState from) {
  co_await engine::WaitRealSeconds(realSeconds);
  ReturnToPlay(from);
}

bool GameplayController::HoldLevel() {
  if (!InPlay()) return false;
  SetState(LevelState::Paused);
  return true;
}

void GameplayController::ReleaseLevel() {
  ReturnToPlay(LevelState::Paused);
}

void GameplayController::ResumeAfterContinue() {
  ReturnToPlay(LevelState::Lost);
}

}  // namespace brimlo
