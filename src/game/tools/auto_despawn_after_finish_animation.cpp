/*
 * Looks up the player once on waking; with PlayOnAwake set, each activation starts the animation,
 * waits and despawns. Without a player the routine still waits for the delay and despawns.
 */
#include "game/tools/auto_despawn_after_finish_animation.h"

#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "game/tools/smart_pool.h"

namespace Torvik::Tools {

void AutoDespawnAfterFinishAnimation::Awake() {
  animator = engine::RefTo(Object().GetComponentInChildren<engine::AnimationPlayer>());
  if (!animator) engine::log::Warning("{} has no animation player to wait for", Object().Name());
}

void AutoDespawnAfterFinishAnimation::OnEnable() {
  if (PlayOnAwake) StartRoutine(PlayAnimation());
}

engine::Routine AutoDespawnAfterFinishAnimation::PlayAnimation() {
  if (engine::AnimationPlayer* player = animator.Get()) {
    player->Play(animationName);
    // Asked after Play because it is the length of the current state. A state of 1.5 seconds
    // leaves delay at 1.5 for later runs, even if animationName changes.
    if (delay == 0) delay = static_cast<float>(player->CurrentStateLength(0));
  }
  co_await engine::WaitSeconds(delay);
  SmartPool::Instance(GetRuntime()).Despawn(Object());
}

}  // namespace Torvik::Tools
