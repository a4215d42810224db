#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// A scrolling view: a rect (the UiRect of its object) through which a larger `content` rect, a
// child of it, shows; scrolling moves the content's anchored position.
class ScrollRect : public Component {
 public:
  Ref<UiRect> content;

  // The view's own rect; null when its object has none.
  UiRect* Viewport() const { return Object().GetComponent<UiRect>(); }
};

}  // namespace engine
