#include "engine/ui/graphic.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"

namespace engine {

UiRect* Graphic::Layout() const {
  return Object().GetComponent<UiRect>();
}

namespace {

// The button a graphic shows: one on its own object, else one on its parent (a caption's button).
const Button* ShownButton(const SceneObject& object) {
  if (const Button* own = object.GetComponent<Button>()) return own;
  const SceneObject* parent = object.Parent();
  return parent ? parent->GetComponent<Button>() : nullptr;
}

}  // namespace

Color Graphic::EffectiveColor() const {
  Color shown = color;
  if (const UiRect* rect = Layout()) shown.a *= rect->GroupAlpha();
  // A button that cannot be pressed now looks it: greyed and faded, its caption with it.
  if (const Button* button = ShownButton(Object()); button && !button->interactable) {
    constexpr float kGrey = 0.6f, kFade = 0.75f;
    const float mean = (shown.r + shown.g + shown.b) / 3;
    shown = {glm::mix(mean, shown.r, kGrey) * kFade, glm::mix(mean, shown.g, kGrey) * kFade,
             glm::mix(mean, shown.b, kGrey) * kFade, shown.a};
  }
  return shown;
}

bool Graphic::Contains(glm::vec2 screenPoint) const {
  const UiRect* rect = Layout();
  return rect && rect->Rect().Contains(screenPoint);
}

}  // namespace engine
