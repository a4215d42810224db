#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Runtime;
class SceneObject;

// Where an element goes in its parent, in canvas units (see UiRect): anchors and pivot as
// fractions, (0, 0) top-left.
struct UiPlace {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 position{0.0f};
  glm::vec2 size{100.0f};
};

// A new root object with a canvas fitted to the screen from the 1080 × 1920 reference, matching its
// width (0), its height (1) or a blend of the two.
Canvas& CreateCanvas(Runtime& runtime, std::string name, float matchWidthOrHeight);
// A new object under `parent` with a rect at that place.
UiRect& CreateRect(Runtime& runtime, std::string name, SceneObject& parent, const UiPlace& place = {});

}  // namespace engine
