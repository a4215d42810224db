#pragma once
#include <glm/glm.hpp>

#include "engine/platform/screen.h"
#include "engine/scene/runtime.h"

namespace brimlo {

// Keeps its object at a point of the screen given as a fraction of the screen's size (x to the
// right, y downwards), with z the depth in front of the camera: the tray's slot anchors, which
// follow the screen when the window changes size.
class ScreenPointAnchor : public engine::Component {
 public:
  glm::vec2 fraction{0.5f};
  float depth = 10;

  void Place() {
    const auto& screen = GetRuntime().Module<engine::Screen>();
    GetTransform().SetPosition({fraction.x * screen.Width(), fraction.y * screen.Height(), depth});
  }

 protected:
  void Awake() override { Place(); }
  void LateUpdate() override { Place(); }
};

}  // namespace brimlo
