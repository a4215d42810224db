#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// One corner of a mesh. `decalUv` places the mesh's decal picture: (0, 0) to (1, 1) covers it, and
// points outside that square show the bare colour.
struct MeshVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 decalUv{-1.0f};
};

// A triangle mesh in its object's local units. Triangles wind counter-clockwise seen from outside
// ((b - a) x (c - a) points out). `outlineNormals` has one entry per vertex: the normals of all
// corners at that position averaged, so that pushing the mesh out along them for an outline leaves
// no cracks at hard edges.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<glm::vec3> outlineNormals;
  glm::vec3 boundsMin{0.0f};  // the box around every vertex
  glm::vec3 boundsMax{0.0f};
  // How wide the decal is printed, in local units (the projectors' mean size); 0 without a decal.
  float decalSize = 0;

  bool Empty() const { return indices.empty(); }
  std::size_t TriangleCount() const { return indices.size() / 3; }
};

// The same triangles with every position used once: corners that differ only in normal or decal
// coordinates become one. All the shadow pass reads is positions, and a software renderer pays for
// every corner it transforms.
MeshData SharePositions(const MeshData& mesh);

// A plane that prints a mesh's decal: triangles facing along `normal` (within about 60 degrees)
// get decal coordinates from their projection onto it, centred on `centre`, `size` across, with
// `up` towards the picture's top. A triangle takes the projector it faces most squarely, the
// nearest one among equals.
struct DecalProjector {
  glm::vec3 centre{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec3 up{0.0f, 0.0f, 1.0f};
  float size = 1.0f;
};

// Collects triangles and turns them into a MeshData: corners with the same position, normal and
// decal coordinates are shared.
class MeshBuilder {
 public:
  // Counter-clockwise seen from outside; each corner has its own normal.
  void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& na,
                const glm::vec3& nb, const glm::vec3& nc);
  // A flat triangle: the normal is its face's.
  void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
  // Corners in counter-clockwise order seen from outside.
  void Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d);
  void Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
            const glm::vec3& na, const glm::vec3& nb, const glm::vec3& nc, const glm::vec3& nd);

  // Gives every triangle its decal coordinates from the projectors (see DecalProjector).
  void ProjectDecals(const std::vector<DecalProjector>& projectors);
  MeshData Build() const;

  std::size_t TriangleCount() const { return corners_.size() / 3; }

 private:
  std::vector<MeshVertex> corners_;  // three per triangle
  float decalSize_ = 0;
};

}  // namespace engine
