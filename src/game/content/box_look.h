#pragma once

namespace engine {
class MeshLibrary;
class SceneObject;
}  // namespace engine

namespace brimlo {

// How the box looks: a light floor, low rounded rims along the walls so that every item stays in
// sight, and faint glass above the side and back rims that shows where the walls stand.
namespace BoxLook {

inline constexpr const char* kFloorMesh = "box:floor";
inline constexpr const char* kSideRimMesh = "box:rim-side";
inline constexpr const char* kEndRimMesh = "box:rim-end";
inline constexpr const char* kSideGlassMesh = "box:glass-side";
inline constexpr const char* kEndGlassMesh = "box:glass-end";

void RegisterMeshes(engine::MeshLibrary& library);
// Gives the floor and the walls under the box object ("Floor", "WallLeft", ...) their renderers.
void Dress(engine::SceneObject& box);

}  // namespace BoxLook
}  // namespace brimlo
