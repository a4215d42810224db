/*
 * Builds scene objects with their interface components attached and configured, so one call yields
 * a canvas or a placed rectangle.
 */
#include "engine/ui/ui_element_making.h"

#include "engine/scene/runtime.h"
#include "engine/ui/canvas_scaler.h"

namespace engine {

Canvas& CreateCanvas(Runtime& runtime, std::string name, float matchWidthOrHeight) {
  SceneObject& object = runtime.CreateObject(std::move(name));
  // The scaler is added and set first, so it is already on the object when the canvas arrives.
  object.AddComponent<CanvasScaler>().matchWidthOrHeight = matchWidthOrHeight;
  return object.AddComponent<Canvas>();
}

UiRect& CreateRect(Runtime& runtime, std::string name, SceneObject& parent, const UiPlace& place) {
  SceneObject& object = runtime.CreateObject(std::move(name), &parent);
  auto& rect = object.AddComponent<UiRect>();
  rect.SetAnchors(place.anchorMin, place.anchorMax);
  rect.SetPivot(place.pivot);
  rect.SetSizeDelta(place.size);
  rect.SetAnchoredPosition(place.position);
  return rect;
}

}  // namespace engine
