#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/mesh_data.h"

namespace engine {

// Solid shapes made in code, added to a MeshBuilder in local units around the origin.
namespace meshes {

// A point of a profile turned about the y axis: `at` is (distance from the axis, height) and
// `normal` the surface's normal in that plane.
struct ProfilePoint {
  glm::vec2 at;
  glm::vec2 normal;
};

// Turns a profile, listed from the bottom up, about the y axis in `segments` steps, the first at
// `startAngle` radians from +x towards +z. Consecutive points make bands; listing a point twice
// with different normals makes a hard edge. A faceted lathe has flat faces between the steps (a
// hexagonal prism, a pyramid, a cut gem); a smooth one is round.
void Lathe(MeshBuilder& builder, const std::vector<ProfilePoint>& profile, int segments, bool faceted,
           float startAngle = 0);

// The profile of an upright slab from `bottom` to `top`, `radius` from the axis, with its rims
// rounded by `bevel`.
std::vector<ProfilePoint> SlabProfile(float radius, float bottom, float top, float bevel, int bevelSteps);
// The profile of a ball, or of a capsule when `straight` is above 0: two half balls `straight` apart.
std::vector<ProfilePoint> RoundProfile(float radius, float straight, int rings);

// A box of those half extents with its edges and corners rounded by `radius`, `steps` bands per
// rounded edge.
void RoundedBox(MeshBuilder& builder, const glm::vec3& halfExtents, float radius, int steps);

// A ring around the y axis: a tube of radius `tube` whose centre line circles `radius` from the axis.
void Torus(MeshBuilder& builder, float radius, float tube, int segments, int sides);

// A slab `depth` thick along z whose outline lies in the xy plane. The outline may be concave but
// must be visible from `centre` (a star, a heart); its sides are smooth where neighbouring edges
// turn by less than `smoothAngle` radians.
void OutlinePrism(MeshBuilder& builder, const std::vector<glm::vec2>& outline, glm::vec2 centre, float depth,
                  float smoothAngle);

// A regular polygon in a plane: `count` corners of circumradius `radius`, the first at `startAngle`.
std::vector<glm::vec2> RegularPolygon(int count, float radius, float startAngle = 0);

}  // namespace meshes
}  // namespace engine
