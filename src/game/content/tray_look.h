#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
class MeshLibrary;
class Runtime;
class SceneObject;
}  // namespace engine

namespace brimlo {

// Keeps a 3D marker of the tray just behind a slot anchor: the anchors hold screen points with a
// depth, the marker stands at that point in the world, facing the camera, as wide as `slots` tray
// slots are on the screen.
class TrayMarker : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> anchor;
  engine::Ref<engine::Camera> camera;
  float depthBehind = 0.6f;  // world units further from the camera than the anchor
  float slots = 1;

  void Place();

 protected:
  void LateUpdate() override { Place(); }
};

// How the tray looks: a band across the top of the screen with a clear place for each slot.
namespace TrayLook {

inline constexpr const char* kSlotMesh = "tray:slot";
inline constexpr const char* kBandMesh = "tray:band";

void RegisterMeshes(engine::MeshLibrary& library);
// Makes the markers for the slot anchors (left to right).
void Build(engine::Runtime& runtime, engine::Camera& camera,
           const std::vector<engine::Ref<engine::SceneObject>>& slots);

}  // namespace TrayLook
}  // namespace brimlo
