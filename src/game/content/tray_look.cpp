/*
 * Shows the tray as flat rounded tiles in the 3D world that stay lined up with points of the
 * screen. Build puts one wide band behind the middle slot anchor and a smaller tile behind each
 * anchor. Every marker then works out its own place, rotation and size from the camera and its
 * anchor, once when made and again in each LateUpdate, so it follows a resized window or a moved
 * camera. The tiles are measured in slot widths, which lets one uniform scale fit them all.
 */
#include "game/content/tray_look.h"

#include <cmath>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/scene/runtime.h"

namespace brimlo {

// Without its camera or anchor the marker stays where it is.
void TrayMarker::Place() {
  const engine::Camera* view = camera.Get();
  const engine::SceneObject* at = anchor.Get();
  if (!view || !at) return;
  const auto& screen = GetRuntime().Module<engine::Screen>();
  // The anchor's position holds pixels in x and y and a depth in z, so moving back changes z only.
  const glm::vec3 point = at->GetTransform().Position() + glm::vec3(0, 0, depthBehind);
  // A slot is a seventh of the screen's width: at 1080 pixels one slot gives a half width of about
  // 77, and seven give 540.
  const float halfWidth = static_cast<float>(screen.Width()) / 7.0f * slots * 0.5f;
  // Both edges are projected at the marker's own depth, so a tile further back grows in the world
  // and keeps its width on the screen.
  const glm::vec3 left = view->ScreenToWorldPoint(point - glm::vec3(halfWidth, 0, 0));
  const glm::vec3 right = view->ScreenToWorldPoint(point + glm::vec3(halfWidth, 0, 0));
  const glm::vec3 position = view->ScreenToWorldPoint(point);
  const glm::quat rotation = view->GetTransform().Rotation();
  // The meshes are one unit per slot wide.
  const glm::vec3 scale(glm::length(right - left) / slots);
  // Left alone while nothing moved, so the renderer can keep what it placed.
  engine::Transform& transform = GetTransform();
  if (transform.Position() != position || transform.Rotation() != rotation)
    transform.SetPositionAndRotation(position, rotation);
  if (transform.LocalScale() != scale) transform.SetLocalScale(scale);
}

namespace TrayLook {
namespace {

// A flat tile with rounded corners facing the camera (its -z), `half` across in slot widths.
engine::MeshLibrary::MakeMesh Tile(glm::vec2 half, float depth, float round) {
  // Captured by value, because the library holds this function after Tile has returned.
  return [=] {
    std::vector<glm::vec2> outline;
    // The centres of the corner arcs, `round` in from the edges; `round` must not exceed either
    // half size.
    const glm::vec2 inner = half - round;
    for (int corner = 0; corner < 4; ++corner) {
      // The corners go anticlockwise from the upper right, in step with the start angles 0, 90,
      // 180 and 270 degrees, so the outline never crosses itself.
      const glm::vec2 sign(corner == 0 || corner == 3 ? 1.0f : -1.0f, corner < 2 ? 1.0f : -1.0f);
      const float start = glm::radians(90.0f * static_cast<float>(corner));
      // Seven points 15 degrees apart cover both ends of the quarter turn; the straight sides are
      // the joins between one arc and the next.
      for (int k = 0; k <= 6; ++k) {
        const float a = start + glm::radians(15.0f * static_cast<float>(k));
        outline.push_back(sign * inner + round * glm::vec2(std::cos(a), std::sin(a)));
      }
    }
    engine::MeshBuilder b;
    engine::meshes::OutlinePrism(b, outline, {0, 0}, depth, glm::radians(40.0f));
    return b.Build();
  };
}

void AddMarker(engine::Runtime& runtime, engine::SceneObject& parent, const char* name,
               const engine::Ref<engine::SceneObject>& anchor, engine::Camera& camera, float depthBehind,
               float slots, const char* mesh, glm::vec4 colour) {
  engine::SceneObject& object = runtime.CreateObject(name, &parent);
  auto& marker = object.AddComponent<TrayMarker>();
  marker.anchor = anchor;
  marker.camera = engine::RefTo(&camera);
  marker.depthBehind = depthBehind;
  marker.slots = slots;
  // Needs the four fields above; placing it now means it already stands right before its first
  // LateUpdate.
  marker.Place();
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.colour = colour;
  renderer.castShadows = false;
  renderer.receiveShadows = false;
}

}  // namespace

void RegisterMeshes(engine::MeshLibrary& library) {
  library.Register(kSlotMesh, Tile({0.41f, 0.41f}, 0.06f, 0.14f));
  // 7.12 slot widths across: seven slots and a margin of 0.06 at each end. Place divides by
  // `slots` again, so a marker's slot count doesn't stretch its mesh.
  library.Register(kBandMesh, Tile({3.56f, 0.54f}, 0.1f, 0.2f));
}

void Build(engine::Runtime& runtime, engine::Camera& camera,
           const std::vector<engine::Ref<engine::SceneObject>>& slots) {
  // Also guards the middle lookup below, which needs at least one anchor.
  if (slots.empty()) return;
  engine::SceneObject& look = runtime.CreateObject("trayLook");
  // With seven anchors the middle is index 3. The band lies 1.2 behind the anchors and the tiles
  // 0.9, so the tiles show in front of it.
  AddMarker(runtime, look, "trayBand", slots[slots.size() / 2], camera, 1.2f,
            static_cast<float>(slots.size()), kBandMesh, {0.2f, 0.25f, 0.55f, 1.0f});
  // Each slot a lighter well in the band, so the seven places read at a glance.
  for (std::size_t k = 0; k < slots.size(); ++k)
    AddMarker(runtime, look, ("slotMarker" + std::to_string(k)).c_str(), slots[k], camera, 0.9f, 1, kSlotMesh,
              {0.62f, 0.72f, 1.0f, 0.55f});
}

}  // namespace TrayLook
}  // namespace brimlo
