#include "game/content/box_look.h"

#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/scene/scene_object.h"
#include "game/content/box_layout.h"

namespace brimlo::BoxLook {
namespace {

using namespace BoxLayout;

// The rims stand this high; items piled higher show over them.
constexpr float kRimHeight = 1.3f;
constexpr glm::vec4 kFloorColour{0.93f, 0.89f, 0.82f, 1.0f};
constexpr glm::vec4 kRimColour{1.0f, 0.74f, 0.42f, 1.0f};
constexpr glm::vec4 kGlassColour{0.85f, 0.93f, 1.0f, 0.16f};

engine::MeshLibrary::MakeMesh Slab(glm::vec3 centre, glm::vec3 half, float round) {
  return [=] {
    engine::MeshBuilder b;
    engine::meshes::RoundedBox(b, half, round, 2);
    engine::MeshData mesh = b.Build();
    for (engine::MeshVertex& v : mesh.vertices) v.position += centre;
    mesh.boundsMin += centre;
    mesh.boundsMax += centre;
    return mesh;
  };
}

void Add(engine::SceneObject& object, const char* mesh, glm::vec4 colour, bool castShadows) {
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.colour = colour;
  renderer.castShadows = castShadows;
  // Glass shows where the walls stand; shadows on it would only muddy the items behind.
  renderer.receiveShadows = colour.w >= 1.0f;
}

}  // namespace

void RegisterMeshes(engine::MeshLibrary& library) {
  const float t = kWallThickness, w = kHalfWidth, d = kHalfDepth, h = kWallHeight;
  // Each in the local units of its wall object, whose centre is the wall's centre.
  library.Register(kFloorMesh, Slab({0, 0, 0}, {w + t, t / 2, d + t}, 0.35f));
  const float rimCentre = -h / 2 + kRimHeight / 2;
  library.Register(kSideRimMesh, Slab({0, rimCentre, 0}, {t / 2, kRimHeight / 2, d + t}, 0.3f));
  library.Register(kEndRimMesh, Slab({0, rimCentre, 0}, {w, kRimHeight / 2, t / 2}, 0.3f));
  const float glassHalf = (h - kRimHeight) / 2;
  const float glassCentre = -h / 2 + kRimHeight + glassHalf;
  library.Register(kSideGlassMesh, Slab({0, glassCentre, 0}, {t / 4, glassHalf, d + t / 2}, 0.1f));
  library.Register(kEndGlassMesh, Slab({0, glassCentre, 0}, {w, glassHalf, t / 4}, 0.1f));
}

void Dress(engine::SceneObject& box) {
  if (engine::SceneObject* floor = box.FindChild("Floor")) Add(*floor, kFloorMesh, kFloorColour, false);
  for (const char* name : {"WallLeft", "WallRight"}) {
    if (engine::SceneObject* wall = box.FindChild(name)) {
      Add(*wall, kSideRimMesh, kRimColour, true);
      Add(*wall, kSideGlassMesh, kGlassColour, false);
    }
  }
  for (const char* name : {"WallFront", "WallBack"}) {
    if (engine::SceneObject* wall = box.FindChild(name)) {
      Add(*wall, kEndRimMesh, kRimColour, true);
      // Glass at the front would veil the items nearest the player.
      if (std::string_view(name) == "WallBack") Add(*wall, kEndGlassMesh, kGlassColour, false);
    }
  }
}

}  // namespace brimlo::BoxLook
