/*
 * Collects loose triangles, lays decal coordinates on them and turns the corners into an indexed
 * mesh. A triangle is three consecutive corners, and the decal and normal steps walk the list in
 * threes. ProjectDecals works on the corners gathered so far, so it belongs after the last
 * triangle and before Build, which merges equal corners and works out bounds and outline normals.
 * SharePositions reduces a finished mesh to its positions and triangles.
 */
#include "engine/render/mesh_data.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace engine {
namespace {

// Corners closer than this count as one position: for the outline normals and the shadow pass.
constexpr float kWeldGrid = 1e-4f;

struct PositionKey {
  int64_t x, y, z;
  bool operator==(const PositionKey&) const = default;
};

struct PositionHash {
  std::size_t operator()(const PositionKey& k) const {
    return std::hash<int64_t>()(k.x * 73856093 ^ k.y * 19349663 ^ k.z * 83492791);
  }
};

// Positions share a key when they round to the same grid point: 0.49998 and 0.50003 both give
// 5000.
PositionKey KeyOf(const glm::vec3& p) {
  return {std::llround(p.x / kWeldGrid), std::llround(p.y / kWeldGrid), std::llround(p.z / kWeldGrid)};
}

struct VertexHash {
  std::size_t operator()(const MeshVertex& v) const {
    std::size_t h = 0;
    const float* f = &v.position.x;
    // The loop reads position, normal and decalUv as eight floats in a row; a new field must fail
    // here rather than go unhashed.
    static_assert(sizeof(MeshVertex) == 8 * sizeof(float));
    for (int i = 0; i < 8; ++i) {
      uint32_t bits = 0;
      std::memcpy(&bits, f + i, sizeof bits);
      h = h * 1000003u ^ bits;
    }
    return h;
  }
};

struct VertexEqual {
  bool operator()(const MeshVertex& a, const MeshVertex& b) const {
    // Comparing normals and decal coordinates too keeps corners apart at hard edges and decal
    // borders.
    return a.position == b.position && a.normal == b.normal && a.decalUv == b.decalUv;
  }
};

glm::vec3 FaceNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  const glm::vec3 n = glm::cross(b - a, c - a);
  const float length = glm::length(n);
  return length > 0 ? n / length : glm::vec3(0, 1, 0);
}

}  // namespace

void MeshBuilder::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& na,
                           const glm::vec3& nb, const glm::vec3& nc) {
  // Slivers add nothing but trouble for the outline normals.
  if (glm::length(glm::cross(b - a, c - a)) < 1e-10f) return;
  // The given normals must not be zero, or there is nothing to normalise. Decal coordinates of -1
  // lie outside the picture, so a corner that no projector reaches shows none of it.
  corners_.push_back({a, glm::normalize(na), glm::vec2(-1.0f)});
  corners_.push_back({b, glm::normalize(nb), glm::vec2(-1.0f)});
  corners_.push_back({c, glm::normalize(nc), glm::vec2(-1.0f)});
}

void MeshBuilder::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  const glm::vec3 n = FaceNormal(a, b, c);
  Triangle(a, b, c, n, n, n);
}

void MeshBuilder::Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
  Triangle(a, b, c);
  Triangle(a, c, d);
}

void MeshBuilder::Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                       const glm::vec3& na, const glm::vec3& nb, const glm::vec3& nc, const glm::vec3& nd) {
  Triangle(a, b, c, na, nb, nc);
  Triangle(a, c, d, na, nc, nd);
}

void MeshBuilder::ProjectDecals(const std::vector<DecalProjector>& projectors) {
  constexpr float kMinimumFacing = 0.5f;
  decalSize_ = 0;
  for (const DecalProjector& projector : projectors)
    decalSize_ += projector.size / static_cast<float>(projectors.size());
  for (std::size_t t = 0; t + 2 < corners_.size(); t += 3) {
    MeshVertex* corner = &corners_[t];
    const glm::vec3 centroid = (corner[0].position + corner[1].position + corner[2].position) / 3.0f;
    const glm::vec3 facing = glm::normalize(corner[0].normal + corner[1].normal + corner[2].normal);
    const DecalProjector* best = nullptr;
    float bestScore = -1e9f;
    for (const DecalProjector& projector : projectors) {
      const float dot = glm::dot(facing, glm::normalize(projector.normal));
      if (dot < kMinimumFacing) continue;
      // Facing decides; distance breaks ties between projectors on one plane.
      const float score = dot - 0.25f * glm::length(centroid - projector.centre);
      // The first of equal scores is kept. Distance can outweigh facing: a dot of 1 at distance 2
      // scores 0.5, a dot of 0.9 at distance 1 scores 0.65.
      if (score > bestScore) {
        bestScore = score;
        best = &projector;
      }
    }
    if (!best) continue;
    const glm::vec3 normal = glm::normalize(best->normal);
    // Takes the part along the normal out of `up`, which therefore must not be parallel to it.
    const glm::vec3 up = glm::normalize(best->up - normal * glm::dot(best->up, normal));
    // Seen from outside, looking against the normal, the picture's right-hand side.
    const glm::vec3 right = glm::cross(normal, up);
    for (int k = 0; k < 3; ++k) {
      const glm::vec3 d = corner[k].position - best->centre;
      // The centre maps to (0.5, 0.5) and v runs downwards: with size 2, a point 1 along `up` has
      // v = 0.5 - 0.5 = 0. Points past the picture get values outside 0 to 1, unclamped.
      corner[k].decalUv = {glm::dot(d, right) / best->size + 0.5f, 0.5f - glm::dot(d, up) / best->size};
    }
  }
}

MeshData MeshBuilder::Build() const {
  MeshData mesh;
  mesh.decalSize = decalSize_;
  std::unordered_map<MeshVertex, uint32_t, VertexHash, VertexEqual> index;
  mesh.indices.reserve(corners_.size());
  for (const MeshVertex& corner : corners_) {
    // The size is read before the insert, so it is the number the new vertex will get; a known
    // corner gives back its earlier one. A quad with one shared normal becomes 0, 1, 2, 0, 2, 3.
    auto [it, added] = index.try_emplace(corner, static_cast<uint32_t>(mesh.vertices.size()));
    if (added) mesh.vertices.push_back(corner);
    mesh.indices.push_back(it->second);
  }
  // Weighted by the angle each triangle has at the corner, so the average does not depend on how a
  // face was cut into triangles: a box corner points along the diagonal.
  std::unordered_map<PositionKey, glm::vec3, PositionHash> sums;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const glm::vec3 p[3] = {mesh.vertices[mesh.indices[t]].position,
                            mesh.vertices[mesh.indices[t + 1]].position,
                            mesh.vertices[mesh.indices[t + 2]].position};
    const glm::vec3 n = FaceNormal(p[0], p[1], p[2]);
    for (int k = 0; k < 3; ++k) {
      const glm::vec3 e1 = glm::normalize(p[(k + 1) % 3] - p[k]);
      const glm::vec3 e2 = glm::normalize(p[(k + 2) % 3] - p[k]);
      // Summed by position, not by vertex, so all faces meeting at a point share one direction and
      // the outline stays closed at hard edges. Rounding can push the dot past 1, where acos gives
      // NaN, hence the clamp.
      sums[KeyOf(p[k])] += n * std::acos(std::clamp(glm::dot(e1, e2), -1.0f, 1.0f));
    }
  }
  if (!mesh.vertices.empty()) mesh.boundsMin = mesh.boundsMax = mesh.vertices.front().position;
  for (const MeshVertex& v : mesh.vertices) {
    mesh.boundsMin = glm::min(mesh.boundsMin, v.position);
    mesh.boundsMax = glm::max(mesh.boundsMax, v.position);
  }
  mesh.outlineNormals.reserve(mesh.vertices.size());
  for (const MeshVertex& v : mesh.vertices) {
    const glm::vec3 sum = sums[KeyOf(v.position)];
    const float length = glm::length(sum);
    // Normals cancel where faces lie back to back; the vertex's own normal then stands in.
    mesh.outlineNormals.push_back(length > 1e-6f ? sum / length : v.normal);
  }
  return mesh;
}

MeshData SharePositions(const MeshData& mesh) {
  MeshData shared;
  shared.boundsMin = mesh.boundsMin;
  shared.boundsMax = mesh.boundsMax;
  std::unordered_map<PositionKey, uint32_t, PositionHash> index;
  shared.indices.reserve(mesh.indices.size());
  for (uint32_t corner : mesh.indices) {
    const glm::vec3& position = mesh.vertices[corner].position;
    // The first corner on a grid point lends its exact position to the rest, so a box of 24
    // vertices comes down to 8. The order and number of indices stay as they were.
    auto [it, added] = index.try_emplace(KeyOf(position), static_cast<uint32_t>(shared.vertices.size()));
    if (added) shared.vertices.push_back({position});
    shared.indices.push_back(it->second);
  }
  return shared;
}

}  // namespace engine
