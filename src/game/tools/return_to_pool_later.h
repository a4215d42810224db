#pragma once
#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"

namespace Torvik::Tools {

// Hands `object` back to the pool `realSeconds` of real time from now, unless it went back before
// that: a return belongs to the one use of the instance it was started for, never to a later use
// of the same instance.
engine::Routine IReturnToPoolLater(engine::SceneObject& object, double realSeconds);

}  // namespace Torvik::Tools
