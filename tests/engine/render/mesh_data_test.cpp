/*
 * Checks the geometry of generated meshes: closed surfaces, triangles wound outwards, shared
 * corners, outline normals, bounds and decal coordinates. A shape function fills a MeshBuilder,
 * decals are projected onto what it holds by then, and Build returns the finished mesh. The two
 * Expect helpers walk the index list three at a time, so they work on any triangle mesh, though
 * the outward check suits only shapes whose faces look away from the origin.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "engine/render/mesh_data.h"
#include "engine/render/mesh_shapes.h"

namespace engine {
namespace {

MeshData Cube(float radius = 0) {
  MeshBuilder b;
  meshes::RoundedBox(b, glm::vec3(1.0f), radius, 2);
  return b.Build();
}

// Every triangle faces away from the centre and its corners' normals agree with it.
void ExpectOutwardFacing(const MeshData& mesh) {
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const MeshVertex& a = mesh.vertices[mesh.indices[t]];
    const MeshVertex& b = mesh.vertices[mesh.indices[t + 1]];
    const MeshVertex& c = mesh.vertices[mesh.indices[t + 2]];
    // Counter-clockwise corners make this cross product point out of the surface. Only its sign
    // against the centre matters, not its length, but a triangle without area gives 0 and fails.
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    ASSERT_GT(glm::dot(face, (a.position + b.position + c.position) / 3.0f), 0) << "triangle " << t / 3;
    for (const MeshVertex* v : {&a, &b, &c}) ASSERT_GT(glm::dot(v->normal, face), 0) << "triangle " << t / 3;
  }
}

// Each edge, by position, belongs to exactly two triangles: the surface is closed.
void ExpectClosed(const MeshData& mesh) {
  // Rounds to a ten-thousandth, so 0.30001 and 0.3 both become 3000. Corners doubled for their
  // normals fall on one key, and a seam between faces isn't taken for a gap.
  auto key = [](const glm::vec3& p) {
    return std::tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
  };
  std::map<std::pair<decltype(key({})), decltype(key({}))>, int> edges;
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3)
    for (int k = 0; k < 3; ++k) {
      auto a = key(mesh.vertices[mesh.indices[t + k]].position);
      auto b = key(mesh.vertices[mesh.indices[t + (k + 1) % 3]].position);
      // Neighbouring triangles run along their common edge in opposite directions; putting the
      // smaller key first makes both count the same entry.
      ++edges[a < b ? std::pair(a, b) : std::pair(b, a)];
    }
  // A count of 1 would be the rim of a hole, 3 or more a place where surfaces meet wrongly.
  for (const auto& [edge, count] : edges) ASSERT_EQ(count, 2);
}

TEST(MeshShapes, AreClosedAndFaceOutwards) {
  std::vector<std::pair<const char*, MeshData>> made;
  made.emplace_back("sharp box", Cube());
  made.emplace_back("rounded box", Cube(0.3f));
  MeshBuilder ball;
  meshes::Lathe(ball, meshes::RoundProfile(1, 0, 8), 12, false);
  made.emplace_back("ball", ball.Build());
  MeshBuilder capsule;
  meshes::Lathe(capsule, meshes::RoundProfile(0.5f, 1, 6), 10, false);
  made.emplace_back("capsule", capsule.Build());
  MeshBuilder hex;
  // Flat facets give neighbouring sides separate corners, so this shape also tries the closed
  // check on doubled positions.
  meshes::Lathe(hex, meshes::SlabProfile(1, -0.5f, 0.5f, 0.1f, 1), 6, true);
  made.emplace_back("faceted slab", hex.Build());
  MeshBuilder ring;
  meshes::Torus(ring, 1, 0.3f, 12, 6);
  made.emplace_back("torus", ring.Build());
  for (auto& [name, mesh] : made) {
    SCOPED_TRACE(name);
    ASSERT_FALSE(mesh.Empty());
    ExpectClosed(mesh);
    // The inner side of a ring faces its centre, so a correct torus would fail the outward check.
    if (std::string_view(name) != "torus") ExpectOutwardFacing(mesh);
  }
}

TEST(MeshShapes, AConcaveOutlineMakesAClosedOutwardSlab) {
  MeshBuilder b;
  // Ten corners, tips and notches by turns: a cap filled as a plain fan from one tip would cover
  // ground outside the star.
  const std::vector<glm::vec2> star = {{0, 1},     {0.3f, 0.3f}, {1, 0.2f},   {0.4f, -0.2f},
                                       {0.6f, -1}, {0, -0.5f},   {-0.6f, -1}, {-0.4f, -0.2f},
                                       {-1, 0.2f}, {-0.3f, 0.3f}};
  meshes::OutlinePrism(b, star, {0, 0}, 0.4f, 0);
  const MeshData mesh = b.Build();
  ExpectClosed(mesh);
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const MeshVertex& a = mesh.vertices[mesh.indices[t]];
    const MeshVertex& c1 = mesh.vertices[mesh.indices[t + 1]];
    const MeshVertex& c2 = mesh.vertices[mesh.indices[t + 2]];
    const glm::vec3 face = glm::cross(c1.position - a.position, c2.position - a.position);
    // Compared with the corner's own normal, because pointing away from the centre is no general
    // rule for concave outlines.
    EXPECT_GT(glm::dot(face, a.normal), 0) << "triangle " << t / 3;
  }
}

TEST(MeshBuilder, SharesCornersAndPointsOutlineNormalsAlongTheCornersDiagonal) {
  const MeshData box = Cube();
  // Six faces of two triangles; each face keeps its own four corners for its own normal.
  EXPECT_EQ(box.TriangleCount(), 12u);
  EXPECT_EQ(box.vertices.size(), 24u);
  ASSERT_EQ(box.outlineNormals.size(), box.vertices.size());
  // The dot product of two unit vectors is 1 only when they agree, so each normal must lie on its
  // corner's diagonal, such as (1, 1, 1) scaled to unit length.
  for (std::size_t i = 0; i < box.vertices.size(); ++i)
    EXPECT_NEAR(glm::dot(box.outlineNormals[i], glm::normalize(box.vertices[i].position)), 1.0f, 1e-4f);
  EXPECT_EQ(box.boundsMin, glm::vec3(-1.0f));
  EXPECT_EQ(box.boundsMax, glm::vec3(1.0f));
}

TEST(MeshBuilder, DecalsPrintOnTheFacesThatFaceTheirProjectorTheRightWayRound) {
  MeshBuilder b;
  meshes::RoundedBox(b, glm::vec3(1.0f), 0, 1);
  // The projector sits in the middle of the top face, looks along +y, has +z as the picture's up
  // and a size of 1.
  b.ProjectDecals({{{0, 1, 0}, {0, 1, 0}, {0, 0, 1}, 1.0f}});
  const MeshData mesh = b.Build();
  EXPECT_FLOAT_EQ(mesh.decalSize, 1.0f);
  int printed = 0;
  for (const MeshVertex& v : mesh.vertices) {
    if (v.normal.y < 0.5f) {
      // Minus one in both coordinates marks a corner without a decal.
      EXPECT_EQ(v.decalUv, glm::vec2(-1.0f)) << "only the top faces the projector";
      continue;
    }
    ++printed;
    // Seen from above with +z up the picture, +x is on the right: u grows with x, v falls with z.
    EXPECT_FLOAT_EQ(v.decalUv.x, 0.5f + v.position.x);
    // The face is two units wide and the decal one, so the corner at x = 1, z = 1 gets u = 1.5 and
    // v = -0.5; coordinates outside 0 to 1 are kept, not clamped.
    EXPECT_FLOAT_EQ(v.decalUv.y, 0.5f - v.position.z);
  }
  // The four corners of the top face; a count of 0 would mean the checks above never ran.
  EXPECT_EQ(printed, 4);
}

TEST(MeshBuilder, ATriangleTakesTheNearestOfProjectorsOnOnePlane) {
  MeshBuilder b;
  // Both quads lie on y = 0 and are wound to face +y, so both projectors suit them equally and
  // distance alone decides.
  b.Quad({-2, 0, 1}, {-1, 0, 1}, {-1, 0, -1}, {-2, 0, -1});
  b.Quad({1, 0, 1}, {2, 0, 1}, {2, 0, -1}, {1, 0, -1});
  b.ProjectDecals({{{-1.5f, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1.0f}, {{1.5f, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1.0f}});
  for (const MeshVertex& v : b.Build().vertices) {
    const float centre = v.position.x < 0 ? -1.5f : 1.5f;
    // At x = -2 the near projector gives u = 0; the far one would give -3.
    EXPECT_FLOAT_EQ(v.decalUv.x, 0.5f + v.position.x - centre);
  }
}

}  // namespace
}  // namespace engine
