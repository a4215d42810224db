/*
 * Keeps one canvas for the in-house views, found again by its name, and puts inactive copies of
 * templates on it for SpawnInhouseView to fill and activate.
 */
#include "game/ads/inhouse/views/inhouse_ad_canvas.h"

#include "engine/platform/log.h"
#include "game/content/ui_builder.h"

namespace brimlo {
namespace {

constexpr const char* kCanvasName = "QivoAdCanvas";
// Above the game's own canvases, whose highest is the new-pack panel's 20.
constexpr int kSortingOrder = 100;

}  // namespace

engine::SceneObject& InhouseAdCanvas(engine::Runtime& runtime) {
  if (engine::SceneObject* made = runtime.FindObject(kCanvasName, true)) return *made;
  engine::SceneObject& canvas = ui::MakeCanvas(runtime, kCanvasName, kSortingOrder).Object();
  runtime.DontDestroyOnLoad(canvas);
  return canvas;
}

engine::SceneObject& InstantiateInhouseView(engine::Runtime& runtime, const engine::Prefab& view) {
  engine::SceneObject& canvas = InhouseAdCanvas(runtime);
  // The flag is changed on a copy of the template, so the caller's own stays as it was, and the
  // view stays inactive until Init has run.
  engine::Prefab inactive = view;
  inactive.active = false;
  engine::SceneObject& copy = runtime.Instantiate(inactive);
  copy.SetParent(&canvas, false);
  return copy;
}

void RefuseInhouseView(engine::Runtime& runtime, engine::SceneObject& copy, const engine::Prefab& view) {
  engine::log::Error("The in-house ad template {} makes no view of its kind; nothing is shown", view.name);
  // The copy was already made when its view proved missing.
  runtime.Destroy(copy);
}

}  // namespace brimlo
