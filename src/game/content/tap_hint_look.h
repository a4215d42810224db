#pragma once
#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {
class MeshLibrary;
class Runtime;
class SceneObject;
}  // namespace engine

namespace brimlo {

// Bobs its object to and fro along `direction` from its resting place, so the eye catches it.
class TapHintBob : public engine::Component {
 public:
  glm::vec3 rest{0.0f};
  glm::vec3 direction{0.0f, 1.0f, 0.0f};
  float lift = 0.5f;
  float cyclesPerSecond = 1.2f;

 protected:
  void Update() override;

 private:
  double seconds_ = 0;
};

// The first level's pointing hint: a bright arrow hanging from the hand object, its side to the
// camera and its tip just above the item to tap on the screen, bobbing; it casts no shadow.
namespace TapHintLook {

inline constexpr const char* kArrowMesh = "tapHintArrow";

void RegisterMeshes(engine::MeshLibrary& library);
// Hangs the arrow under `hand`, which the level places `handAboveItem` world units above the centre
// of an item resting on the floor.
void Build(engine::Runtime& runtime, engine::SceneObject& hand, float handAboveItem);

}  // namespace TapHintLook
}  // namespace brimlo
