#pragma once

namespace engine {

// Draw calls of the last frame, by what they drew.
struct DrawStats {
  int total = 0;
  // The batched scene meshes: the shadow pass, the opaque pass and the outlines.
  int batched = 0;
  int meshes = 0;     // MeshRenderer components drawn
  int triangles = 0;  // in the opaque pass
};

}  // namespace engine
