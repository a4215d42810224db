#pragma once
#include "engine/scene/prefab.h"

namespace brimlo::EffectTemplates {

// The flying star of collections and left-over time, and the flying time icon of the Timer.
const engine::Prefab& FlyStar();
const engine::Prefab& FlyTime();
// The burst of a merged set (and of the Timer's extra time); it returns itself to the pool.
const engine::Prefab& Merge();

}  // namespace brimlo::EffectTemplates
