#pragma once
#include <glm/glm.hpp>

#include "engine/platform/screen.h"
#include "engine/scene/runtime.h"

namespace brimlo {

// Keeps its object at a point of the screen given as a fraction of the screen's size (x to the
// right, y downwards), with z the depth in front of the camera: the tray's slot anchors, which
// follow the screen when the window changes size. A strip at the bottom of the screen (the banner)
// can be left out: then y is a fraction of the height above it.
class ScreenPointAnchor : public engine::Component {
 public:
  glm::vec2 fraction{0.5f};
  float depth = 10;
  float bottomInsetPixels = 0;

  void Place() {
    const auto& screen = GetRuntime().Module<engine::Screen>();
    const float height = static_cast<float>(screen.Height()) - bottomInsetPixels;
    GetTransform().SetPosition({fraction.x * static_cast<float>(screen.Width()), fraction.y * height, depth});
  }

 protected:
  void Awake() override { Place(); }
  void LateUpdate() override { Place(); }
};

}  // namespace brimlo
