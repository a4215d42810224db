#pragma once
#include "engine/scene/runtime.h"
#include "game/tools/singleton.h"

namespace Torvik::Tools {

// A single-instance base whose instance survives scene loads. The first instance to wake in a runtime
// keeps the slot for good; any later one there destroys its own object. Instance finds or creates as
// Singleton does.
template <class T>
class PersistentSingleton : public Singleton<T> {
 protected:
  // Subclasses that wake call this first.
  void Awake() override {
    T* current = Singleton<T>::Existing(this->GetRuntime());
    // An instance on its way out leaves the slot free for this one.
    if (!current || current == this || current->Object().DestroyPending()) {
      Singleton<T>::Awake();
      this->GetRuntime().DontDestroyOnLoad(this->Object());
      _enabled = true;
    } else {
      this->GetRuntime().Destroy(this->Object());
    }
  }

  bool _enabled = false;  // whether this instance took the slot
};

}  // namespace Torvik::Tools
