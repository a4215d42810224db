#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

namespace brimlo {

// Keeps `sceneWidth` world units of the scene visible across the screen of an orthographic camera
// on the same object, whatever the screen's shape.
class MatchWidth : public engine::Component {
 public:
  float sceneWidth = 10;

  // The orthographic size (half the visible height) that shows exactly `sceneWidth` across.
  static float OrthographicSizeFor(float sceneWidth, int screenWidth, int screenHeight);

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Camera> _camera;
};

}  // namespace brimlo
