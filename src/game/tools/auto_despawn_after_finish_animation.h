#pragma once
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/animation_player.h"

namespace Torvik::Tools {

// Plays an animation state each time its object becomes active and hands the object back to the pool
// once the state is over, or after `delay` when one is set.
class AutoDespawnAfterFinishAnimation : public engine::Component {
 public:
  float delay = 0;  // 0: the first run takes the state's length and keeps it
  std::string animationName;
  bool PlayOnAwake = true;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine PlayAnimation();

  engine::Ref<engine::AnimationPlayer> animator;
};

}  // namespace Torvik::Tools
