#pragma once
#include <cassert>

#include "engine/scene/runtime.h"
#include "game/tools/type_name.h"

namespace Torvik::Tools {

// The single-instance base of the scene controllers. Instance finds the active instance in the
// loaded scenes, or creates an object carrying one. Every new instance takes the slot when it wakes,
// so a later instance replaces an earlier one there; nothing is destroyed.
template <class T>
class Singleton : public engine::Component {
 public:
  static T& Instance() {
    if (T* current = Slot().Get()) return *current;
    engine::Runtime* runtime = engine::Runtime::Current();
    assert(runtime && "controllers live in a running game");
    T* found = runtime->FindObjectOfType<T>();
    if (!found) found = &runtime->CreateObject(TypeName<T>()).template AddComponent<T>();
    Slot() = engine::RefTo(found);
    return *found;
  }
  // The instance if one is alive, without creating one.
  static T* Existing() { return Slot().Get(); }

 protected:
  // Subclasses that wake call this first.
  void Awake() override { Slot() = engine::RefTo(static_cast<T*>(this)); }
  // For controllers where the first one keeps the instance for the whole run: takes the slot unless
  // another live one holds it, in which case this one's object is destroyed. Whether it took it.
  bool TakeSlotOrLeave() {
    T* current = Slot().Get();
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
