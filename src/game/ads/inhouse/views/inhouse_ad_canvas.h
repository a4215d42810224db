#pragma once
#include <utility>

#include "engine/scene/prefab.h"
#include "engine/scene/runtime.h"

namespace brimlo {

// The canvas of the in-house ad views, above the game's own and kept across scene loads; made with
// the first view.
engine::SceneObject& InhouseAdCanvas(engine::Runtime& runtime);
// A copy of a view's template on that canvas, not active yet, so that it is given its ad before it
// opens.
engine::SceneObject& InstantiateInhouseView(engine::Runtime& runtime, const engine::Prefab& view);
// Logs a template without the view it should carry, whose copy is then destroyed.
void RefuseInhouseView(engine::Runtime& runtime, engine::SceneObject& copy, const engine::Prefab& view);

// A copy of the template on the canvas, given its ad by View::Init(args...), then opened; null (and
// a log line) when the template makes no such view.
template <class View, class... Args>
View* SpawnInhouseView(engine::Runtime& runtime, const engine::Prefab& view, Args&&... args) {
  engine::SceneObject& copy = InstantiateInhouseView(runtime, view);
  auto* made = copy.GetComponent<View>();
  if (!made) {
    RefuseInhouseView(runtime, copy, view);
    return nullptr;
  }
  made->Init(std::forward<Args>(args)...);
  copy.SetActive(true);
  return made;
}

}  // namespace brimlo
