#pragma once
#include <cstddef>

#include "engine/scene/guarded.h"
#include "engine/scene/runtime.h"

namespace engine {

template <class F>
void Runtime::ForEachLiveComponent(const char* name, F&& f, uint8_t step) {
  // Objects created during this pass take their first steps next frame. Plain pointers by index:
  // objects and components are only removed at the end of the frame, and the lists may grow.
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count; ++i) {
    SceneObject* object = objects_[i].get();
    for (std::size_t k = 0; k < object->components_.size(); ++k) {
      Component* c = object->components_[k].get();
      if (c->live_ && c->started_ && !(c->idleSteps_ & step)) Guarded(name, object->Name(), [&] { f(*c); });
    }
  }
}

}  // namespace engine
