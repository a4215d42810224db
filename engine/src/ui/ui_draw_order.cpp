/*
 * Flattens the scene into back-to-front lists in two separate steps: one ranks the canvases
 * against each other, the other walks a single canvas's hierarchy for its graphics.
 */
#include "ui/ui_draw_order.h"

#include <algorithm>

#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

void Collect(const SceneObject& object, std::vector<Graphic*>& out) {
  for (Graphic* graphic : object.GetComponents<Graphic>())
    if (graphic->Enabled()) out.push_back(graphic);
  for (const SceneObject* child : object.Children())
    // A canvas further down is a root of its own, drawn in its own turn.
    if (child->ActiveSelf() && !child->DestroyPending() && !child->GetComponent<Canvas>())
      Collect(*child, out);
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder(const Runtime& runtime) {
  std::vector<Canvas*> canvases = runtime.FindObjectsOfType<Canvas>();
  std::erase_if(canvases, [](const Canvas* c) { return !c->Enabled(); });
  // The sort must be stable, so that equal sorting orders keep the sequence the search returned.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

std::vector<Graphic*> GraphicsInDrawOrder(const Canvas& canvas) {
  std::vector<Graphic*> graphics;
  // Collect tests the children it descends into but not its starting object, so the canvas's own
  // state is checked here.
  if (canvas.IsActiveAndEnabled()) Collect(canvas.Object(), graphics);
  return graphics;
}

}  // namespace engine
