/*
 * Builds the opening and closing clips in code and returns them as one controller, which
 * UsePanelAnimations hands to a panel's player.
 */
#include "game/ui/panel_animations.h"

#include "engine/ui/animation_player.h"
#include "game/ui/panel_controller.h"

namespace brimlo {

engine::AnimationController PanelAnimations() {
  engine::AnimationController controller;
  engine::AnimationClip popup;
  popup.length = 0.25;
  // Pairs of time and scale: the panel overshoots to 1.05 at 0.2 s and settles at 1.
  popup.scale = {{0.0f, 0.8f}, {0.2f, 1.05f}, {0.25f, 1.0f}};
  popup.alpha = {{0.0f, 0.0f}, {0.15f, 1.0f}};
  controller.states["PanelPopup"] = popup;
  engine::AnimationClip popdown;
  popdown.length = 0.25;
  popdown.scale = {{0.0f, 1.0f}, {0.25f, 0.0f}};
  popdown.alpha = {{0.0f, 1.0f}, {0.25f, 0.0f}};
  // Must be the name PanelController plays on closing; the clip's 0.25 s fit within its 0.42 s
  // wait.
  controller.states[PanelController::kCloseState] = popdown;
  controller.defaultState = "PanelPopup";
  return controller;
}

void UsePanelAnimations(engine::AnimationPlayer& player) {
  player.SetUpdateMode(engine::AnimationUpdateMode::RealTime);
  player.SetController(PanelAnimations());
}

}  // namespace brimlo
