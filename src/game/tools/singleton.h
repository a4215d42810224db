#pragma once
#include "engine/scene/runtime.h"
#include "game/tools/type_name.h"

namespace Torvik::Tools {

// The single-instance base of the scene controllers. Instance hands out the instance of the given
// runtime: the one holding the slot if it lives there, else the active instance in that runtime's
// loaded scenes, else a new object carrying one. Every new instance takes the slot when it wakes,
// so a later instance replaces an earlier one there; nothing is destroyed. The slot is one per type
// for the whole process, so with two runtimes alive each still gets only its own instance.
template <class T>
class Singleton : public engine::Component {
 public:
  static T& Instance(engine::Runtime& runtime) {
    if (T* current = Existing(runtime)) return *current;
    T* found = runtime.FindObjectOfType<T>();
    if (!found) found = &runtime.CreateObject(TypeName<T>()).template AddComponent<T>();
    Slot() = engine::RefTo(found);
    return *found;
  }
  // The instance holding the slot if it lives in `runtime`, without creating one; null otherwise: an
  // instance of another runtime alive at the same time is never this runtime's.
  static T* Existing(const engine::Runtime& runtime) {
    T* current = Slot().Get();
    return current && &current->GetRuntime() == &runtime ? current : nullptr;
  }

 protected:
  // Subclasses that wake call this first.
  void Awake() override { Slot() = engine::RefTo(static_cast<T*>(this)); }
  // For controllers where the first one keeps the instance for the whole run: takes the slot unless
  // another live one of this runtime holds it, in which case this one's object is destroyed. Whether
  // it took it.
  bool TakeSlotOrLeave() {
    T* current = Existing(GetRuntime());
    if (current && current != this && !current->Object().DestroyPending()) {
      GetRuntime().Destroy(Object());
      return false;
    }
    Slot() = engine::RefTo(static_cast<T*>(this));
    return true;
  }

 private:
  static engine::Ref<T>& Slot() {
    static engine::Ref<T> slot;
    return slot;
  }
};

}  // namespace Torvik::Tools
