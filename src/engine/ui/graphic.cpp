/*
 * Fades and hit-tests a graphic through the UiRect on its own object, looked up on each call;
 * without one, the colour stays unfaded and no point hits.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace engine {

UiRect* Graphic::Layout() const {
  return Object().GetComponent<UiRect>();
}

Color Graphic::EffectiveColor() const {
  Color shown = color;
  if (const UiRect* rect = Layout()) shown.a *= rect->GroupAlpha();
  return shown;
}

bool Graphic::Contains(glm::vec2 screenPoint) const {
  const UiRect* rect = Layout();
  return rect && rect->Rect().Contains(screenPoint);
}

}  // namespace engine
