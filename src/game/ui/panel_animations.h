#pragma once
#include "engine/ui/animation_controller.h"

namespace engine {
class AnimationPlayer;
}

namespace brimlo {

// The look the panels share: "PanelPopup" grows and fades the panel in whenever it shows (the
// default state), "PanelPopdown" shrinks and fades it out within the closing wait.
engine::AnimationController PanelAnimations();
// Gives a panel's player those states on real time, so a panel opens and closes while the time
// scale is 0 as its closing wait does.
void UsePanelAnimations(engine::AnimationPlayer& player);

}  // namespace brimlo
