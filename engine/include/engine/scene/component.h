#pragma once
#include <cstdint>

#include "engine/routine/routine.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/ref.h"

namespace engine {

class Collider;
class Runtime;
class SceneObject;
class Transform;

// Behaviour attached to a scene object. The runtime calls the lifecycle steps:
//   Awake       once, when the object is first active in the hierarchy
//   OnEnable    each time the component becomes active and enabled
//   Start       once, before its first fixed or per-frame step
//   FixedUpdate on each fixed step; Update once per frame; LateUpdate after the routines
//               (the hooks here do nothing, and the frame loop calls a component only for the
//               ones its type overrides: AddComponent reads that from the type)
//   OnDisable   each time it stops being active and enabled
//   OnDestroy   when its object is destroyed (if it was ever awake)
// the application notices OnApplicationPause(paused), OnApplicationFocus(focused) (the window losing
// and regaining the keyboard focus) and OnApplicationQuit, OnParentChanged when the
// object was moved under another parent (not when its ancestors were), and the trigger reports
// OnTriggerEnter / OnTriggerExit after a fixed step, to the components of both objects.
class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& Object() const { return *object_; }
  Transform& GetTransform() const;
  Runtime& GetRuntime() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  std::weak_ptr<Component> WeakSelf() const { return self_; }

  // Starts a routine owned by this component; it stops when the object becomes inactive or is
  // destroyed. Refused (null handle, log line) while the object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnParentChanged() {}

 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 private:
  friend class SceneObject;
  friend class Runtime;
  friend class Application;
  template <class T>
  friend struct ComponentStepProbe;

  // The per-step hooks; a set bit in idleSteps_ says that this component's type does not override
  // that step's hook, so the frame loop leaves it out.
  enum Step : uint8_t { kFixedUpdateStep = 1, kUpdateStep = 2, kLateUpdateStep = 4 };

  SceneObject* object_ = nullptr;
  std::weak_ptr<Component> self_;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable has run without a matching OnDisable
  uint8_t idleSteps_ = 0;
};

// A reference to a component that reads as null once its object is destroyed.
template <class T>
Ref<T> RefTo(T* component) {
  if (!component) return {};
  return Ref<T>(std::static_pointer_cast<T>(component->WeakSelf().lock()));
}

}  // namespace engine
