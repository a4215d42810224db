#pragma once
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/ui/color.h"

namespace engine {

class UiRect;

// Something a canvas draws over the UiRect of its object: an image or a text. The pointer hits the
// topmost graphic that is a raycast target, whatever its opacity.
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;

  // The rect of its object; null when the object has none, and then it is neither drawn nor hit.
  UiRect* Layout() const;
  // `color` with its alpha multiplied by the group alpha of its object and those above.
  Color EffectiveColor() const;
  // Whether a screen point lies on it.
  bool Contains(glm::vec2 screenPoint) const;
};

}  // namespace engine
