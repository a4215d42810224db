/*
 * Draws the pointing arrow of the tap hint: one mesh, turned from a profile, that hangs from the
 * hand object and moves along the screen's up direction. The mesh is registered under a name, and
 * Build's renderer refers to it by that name alone. Build works out the resting place and
 * direction once from the fixed camera; after that each Update places the arrow afresh from those
 * values and the elapsed time, so no error builds up in its position.
 */
#include "game/content/tap_hint_look.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/scene/runtime.h"
#include "game/content/box_layout.h"

namespace brimlo {

// The wave runs from 0 to 1, not from -1 to 1, so the arrow rises from its rest by up to `lift`
// and never dips below it towards the item.
void TapHintBob::Update() {
  seconds_ += GetRuntime().Time().deltaTime;
  const float wave = 0.5f + 0.5f * std::sin(static_cast<float>(seconds_) * cyclesPerSecond * 6.2831853f);
  GetTransform().SetLocalPosition(rest + direction * (lift * wave));
}

namespace TapHintLook {
namespace {

// The arrow's tip at its origin, its head and shaft above it.
constexpr float kHeadRadius = 0.7f;
constexpr float kHeadHeight = 1.0f;
constexpr float kShaftRadius = 0.28f;
constexpr float kShaftTop = 3.2f;
// Clear of an item's outline on the screen.
constexpr float kTipAboveItem = 1.1f;
constexpr glm::vec4 kArrowColour{1.0f, 0.86f, 0.18f, 1.0f};

engine::MeshData MakeArrow() {
  // The normal of the cone's side: the side runs along (0.7, 1), so (1, -0.7) stands square to it,
  // pointing outwards and down.
  const glm::vec2 headSide = glm::normalize(glm::vec2(kHeadHeight, -kHeadRadius));
  engine::MeshBuilder b;
  // Profile points are repeated with a second normal wherever the surface turns, which keeps those
  // edges sharp instead of shading them round.
  engine::meshes::Lathe(b,
                        {{{0.0f, 0.0f}, headSide},
                         {{kHeadRadius, kHeadHeight}, headSide},
                         {{kHeadRadius, kHeadHeight}, {0, 1}},
                         {{kShaftRadius, kHeadHeight}, {0, 1}},
                         {{kShaftRadius, kHeadHeight}, {1, 0}},
                         {{kShaftRadius, kShaftTop}, {1, 0}},
                         {{kShaftRadius, kShaftTop}, {0, 1}},
                         {{0.0f, kShaftTop}, {0, 1}}},
                        24, false);
  return b.Build();
}

}  // namespace

void RegisterMeshes(engine::MeshLibrary& library) {
  library.Register(kArrowMesh, MakeArrow);
}

void Build(engine::Runtime& runtime, engine::SceneObject& hand, float handAboveItem) {
  // The screen's up direction in the world: the arrow lies across the view, pointing down the screen.
  const glm::vec3 forward = glm::normalize(BoxLayout::kCameraTarget - BoxLayout::kCameraPosition);
  // World up with its part along the view taken out. This needs a camera that doesn't look
  // straight up or down, where nothing would be left to normalize.
  const glm::vec3 up = glm::normalize(glm::vec3(0, 1, 0) - forward * forward.y);
  engine::SceneObject& arrow = runtime.CreateObject("tapHintArrow", &hand);
  auto& bob = arrow.AddComponent<TapHintBob>();
  // Goes back down from the hand to the item's centre, then up the screen by the gap.
  bob.rest = glm::vec3(0, -handAboveItem, 0) + up * kTipAboveItem;
  bob.direction = up;
  arrow.GetTransform().SetLocalPosition(bob.rest);
  // Turning about x alone carries the mesh's +y onto `up` as long as `up` has no x part, so the
  // camera must not be turned sideways.
  arrow.GetTransform().SetLocalRotation(glm::angleAxis(std::atan2(up.z, up.y), glm::vec3(1, 0, 0)));
  auto& renderer = arrow.AddComponent<engine::MeshRenderer>();
  renderer.mesh = kArrowMesh;
  renderer.colour = kArrowColour;
  renderer.castShadows = false;
  renderer.receiveShadows = false;
}

}  // namespace TapHintLook
}  // namespace brimlo
