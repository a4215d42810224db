#pragma once
#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

// Fits a canvas to the screen: the canvas is laid out at `referenceResolution` and scaled so that it
// matches the screen's width (`matchWidthOrHeight` 0), its height (1) or a blend of the two, taken
// on a logarithmic scale so that halfway between a half and a double size is 1.
class CanvasScaler : public Component {
 public:
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0;

  // Screen pixels per canvas unit for a screen of that size.
  static float ScaleFor(glm::vec2 screen, glm::vec2 reference, float match);
  // The same for the game's screen; 1 should the reference resolution not be positive.
  float ScaleFactor() const;
};

}  // namespace engine
