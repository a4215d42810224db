#pragma once
#include "engine/scene/runtime.h"
#include "game/tools/singleton.h"

namespace Torvik::Tools {

// A single-instance base whose instances survive scene loads and where the newest instance wins: each
// new one destroys the objects of the instances created before it. Instance finds or creates as
// Singleton does.
template <class T>
class PersistentHumbleSingleton : public Singleton<T> {
 public:
  float InitializationTime = 0;  // game time at which this instance woke

 protected:
  // Subclasses that wake call this first.
  void Awake() override {
    engine::Runtime& runtime = this->GetRuntime();
    InitializationTime = static_cast<float>(runtime.Time().time);
    runtime.DontDestroyOnLoad(this->Object());
    for (T* other : runtime.template FindObjectsOfType<T>())
      if (other != this && other->InitializationTime < InitializationTime) runtime.Destroy(other->Object());
    T* current = Singleton<T>::Existing(runtime);
    // The instances just destroyed are gone at the end of the frame; the slot is free already.
    if (!current || current->Object().DestroyPending()) Singleton<T>::Awake();
  }
};

}  // namespace Torvik::Tools
