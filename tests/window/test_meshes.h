#pragma once
#include <glm/glm.hpp>

#include "engine/render/mesh_data.h"
#include "engine/render/mesh_shapes.h"

namespace brimlo::testing {

// A box of those half extents, with a decal that wide printed on its top when `decal` is above 0.
inline engine::MeshData Box(glm::vec3 half, float decal = 0) {
  engine::MeshBuilder b;
  engine::meshes::RoundedBox(b, half, 0, 1);
  if (decal > 0) b.ProjectDecals({{{0, half.y, 0}, {0, 1, 0}, {0, 0, 1}, decal}});
  return b.Build();
}

}  // namespace brimlo::testing
