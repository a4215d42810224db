/*
 * Links a component to its object and runtime, and switches it on and off. Routines are started
 * with the component as owner, which lets them be stopped together, here or when the object turns
 * inactive.
 */
#include "engine/scene/component.h"

#include "engine/platform/log.h"
#include "engine/scene/guarded.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {

Transform& Component::GetTransform() const {
  return object_->GetTransform();
}
Runtime& Component::GetRuntime() const {
  return object_->GetRuntime();
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object only the flag is stored; PropagateActive reads it when the object
  // becomes active.
  if (!object_->ActiveInHierarchy()) return;
  if (enabled && !live_) {
    // Set before the callback, so an OnEnable that disables the component again still gets its
    // OnDisable.
    live_ = true;
    Guarded("OnEnable", object_->Name(), [&] { OnEnable(); });
    if (!started_) GetRuntime().ScheduleStart(*this);
  } else if (!enabled && live_) {
    live_ = false;
    Guarded("OnDisable", object_->Name(), [&] { OnDisable(); });
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Only the object's state counts: a disabled component on an active object can start routines,
  // and disabling it does not stop those already running.
  if (!object_->ActiveInHierarchy() || object_->DestroyPending()) {
    log::Warning("A routine on {} was not started: the object is inactive", object_->Name());
    return {};
  }
  return GetRuntime().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) {
  GetRuntime().Routines().Stop(handle);
  handle = {};
}

void Component::StopAllRoutines() {
  GetRuntime().Routines().StopOwnedBy(this);
}

}  // namespace engine
