#pragma once
#include <map>
#include <string>

#include "engine/ui/animation_clip.h"

namespace engine {

// A set of named animation states that several players can share, and the state a player starts
// in whenever it becomes active.
struct AnimationController {
  std::map<std::string, AnimationClip, std::less<>> states;
  std::string defaultState;
};

}  // namespace engine
