/*
 * Tests the batch that gathers a frame's mesh draws into shared world-space vertex and index
 * lists, with lists of their own for shadows and outlines. A frame is Begin, an Add for each draw
 * with its source and version, then End, which tells whether the buffers changed. Work is kept
 * from one frame to the next by source, and Placed counts the draws that had to be worked out
 * again. Several tests therefore run one batch through a series of frames and compare the results.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_shapes.h"
#include "engine/scene/application.h"
#include "render/mesh_batch.h"

namespace engine {
namespace {

// Has no behaviour: it gives a draw a live component to be recognised by from frame to frame.
struct Source : Component {};

// The argument is half a side, so Box(1) spans -1 to 1 on each axis.
MeshData Box(float half) {
  MeshBuilder b;
  meshes::RoundedBox(b, glm::vec3(half), 0, 1);
  return b.Build();
}

class Batch : public ::testing::Test {
 protected:
  std::shared_ptr<Component> NewSource() {
    // Locking the weak pointer gives the test a share in the component, so it lives at least as
    // long as the test holds on to it.
    return runtime.CreateObject("source").AddComponent<Source>().WeakSelf().lock();
  }
  MeshDraw DrawOf(const MeshData& mesh, glm::vec3 at) {
    MeshDraw draw;
    // Only the address is stored, so the mesh must outlive the draw; a temporary would leave it
    // dangling.
    draw.mesh = &mesh;
    draw.model = glm::translate(glm::mat4(1.0f), at);
    return draw;
  }

  Application runtime;
  // The caster is half the size of the box, so their positions differ and a mix-up of the two
  // shows.
  MeshData box = Box(1), caster = Box(0.5f);
  MeshBatch batch;
};

TEST_F(Batch, PutsMeshesInWorldSpaceWithTheirIndicesOffset) {
  auto a = NewSource(), b = NewSource();
  batch.Begin();
  batch.Add(DrawOf(box, {10, 0, 0}), a, 1);
  batch.Add(DrawOf(box, {0, 5, 0}), b, 1);
  EXPECT_TRUE(batch.End());
  const IndexRange plain = batch.Part(BatchPart::Plain);
  ASSERT_EQ(plain.count, 2 * box.indices.size()) << "no decal: every triangle is plain";
  ASSERT_EQ(batch.Vertices().size(), 2 * box.vertices.size());
  EXPECT_EQ(batch.Vertices()[0].position, box.vertices[0].position + glm::vec3(10, 0, 0));
  // The second draw's indices follow the first's and are raised by the first's vertex count. With
  // 24 vertices in a box, its index 0 becomes 24.
  EXPECT_EQ(batch.Indices()[plain.first + box.indices.size()], box.indices[0] + box.vertices.size());
  // A direction needs three components, so the fourth carries the flag; 32767 is the largest
  // signed 16-bit value.
  EXPECT_EQ(batch.Vertices()[0].normal[3], 32767) << "receives shadows";
}

// A box with a decal printed on its top face only, so that its other faces need no decal lookup.
TEST_F(Batch, TrianglesGoToThePartThatDrawsThem) {
  MeshBuilder builder;
  meshes::RoundedBox(builder, glm::vec3(1), 0, 1);
  builder.ProjectDecals({{{0, 1, 0}, {0, 1, 0}, {0, 0, 1}, 1.5f}});
  const MeshData printed = builder.Build();
  uint32_t topIndices = 0;
  // One corner's normal is enough to tell the face, because a sharp box shares no corner between
  // faces.
  for (std::size_t i = 0; i < printed.indices.size(); i += 3)
    if (printed.vertices[printed.indices[i]].normal.y > 0.9f) topIndices += 3;
  // Without this check, a box with no top triangles would let the decal case pass with nothing
  // printed.
  ASSERT_GT(topIndices, 0u);

  struct Case {
    const char* what;
    int decalLayer;
    float alpha;
    uint32_t decal, plain, translucent;
  };
  const auto all = static_cast<uint32_t>(printed.indices.size());
  // Two triangles on top give 6 decal indices of 36, so the first case expects 6 and 30 for each
  // draw, 12 and 60 for both. Alpha 0.5 outranks the decal: even the printed top goes to the
  // translucent part.
  for (const Case& c : {Case{"printed", 0, 1, topIndices, all - topIndices, 0},
                        Case{"no decal layer", -1, 1, 0, all, 0}, Case{"translucent", 0, 0.5f, 0, 0, all}}) {
    // New sources for each case, as the version is 1 throughout and the sources of the case before
    // already have entries.
    auto first = NewSource(), second = NewSource();
    MeshDraw draw = DrawOf(printed, {0, 0, 0});
    draw.decalLayer = c.decalLayer;
    draw.colour.w = c.alpha;
    batch.Begin();
    batch.Add(draw, first, 1);
    batch.Add(draw, second, 1);
    batch.End();
    EXPECT_EQ(batch.Part(BatchPart::Decal).count, 2 * c.decal) << c.what;
    EXPECT_EQ(batch.Part(BatchPart::Plain).count, 2 * c.plain) << c.what;
    EXPECT_EQ(batch.Part(BatchPart::Translucent).count, 2 * c.translucent) << c.what;
    // The parts follow one another, and the second draw's triangles point at its own vertices.
    EXPECT_EQ(batch.Part(BatchPart::Plain).first, 2 * c.decal) << c.what;
    EXPECT_EQ(batch.Part(BatchPart::Translucent).first, 2 * (c.decal + c.plain)) << c.what;
    EXPECT_EQ(batch.Indices().size(), 2 * all) << c.what;
    // Draws keep their order within a part, so the very last index belongs to the second draw and
    // lies past the first one's vertices.
    EXPECT_GE(batch.Indices().back(), printed.vertices.size()) << c.what;
  }
}

TEST_F(Batch, AShadowCasterStandsInForTheMeshInTheShadowListOnly) {
  auto a = NewSource(), b = NewSource();
  MeshDraw withCaster = DrawOf(box, {0, 0, 0});
  withCaster.shadowCaster = &caster;
  MeshDraw noShadow = DrawOf(box, {3, 0, 0});
  noShadow.castShadows = false;
  batch.Begin();
  batch.Add(withCaster, a, 1);
  batch.Add(noShadow, b, 1);
  batch.End();
  EXPECT_EQ(batch.Vertices().size(), 2 * box.vertices.size());
  // Nothing comes from the second box, which casts no shadow, so the list is exactly the caster's.
  // It stands at the origin, so its positions are unchanged.
  ASSERT_EQ(batch.ShadowVertices().size(), caster.vertices.size());
  EXPECT_EQ(batch.ShadowVertices()[0], caster.vertices[0].position);
  EXPECT_EQ(batch.ShadowIndices().size(), caster.indices.size());
}

TEST_F(Batch, KeepsWhatDidNotMoveAndPlacesWhatDid) {
  auto a = NewSource(), b = NewSource();
  // The caller raises the version whenever it moves b, as the batch takes an unchanged version to
  // mean the placement still holds.
  auto frame = [&](uint64_t versionA, uint64_t versionB, glm::vec3 atB) {
    batch.Begin();
    batch.Add(DrawOf(box, {0, 0, 0}), a, versionA);
    batch.Add(DrawOf(box, atB), b, versionB);
    return batch.End();
  };
  EXPECT_TRUE(frame(1, 1, {2, 0, 0}));
  EXPECT_EQ(batch.Placed(), 2);
  EXPECT_FALSE(frame(1, 1, {2, 0, 0})) << "nothing moved: the buffers stay as they are";
  EXPECT_EQ(batch.Placed(), 0);
  EXPECT_TRUE(frame(1, 2, {4, 0, 0}));
  EXPECT_EQ(batch.Placed(), 1);
  // The vertices of b start right after those of a, so this reads b's first corner at its new
  // place.
  EXPECT_EQ(batch.Vertices()[box.vertices.size()].position, box.vertices[0].position + glm::vec3(4, 0, 0));
}

TEST_F(Batch, ANewOrderOrAChangedLookCountsAsAChange) {
  auto a = NewSource(), b = NewSource();
  MeshDraw da = DrawOf(box, {0, 0, 0}), db = DrawOf(box, {2, 0, 0});
  batch.Begin();
  batch.Add(da, a, 1);
  batch.Add(db, b, 1);
  batch.End();
  batch.Begin();
  batch.Add(db, b, 1);
  batch.Add(da, a, 1);
  EXPECT_TRUE(batch.End()) << "the same draws in another order";
  // End and Placed answer different questions: the swap changes the buffers, yet both draws are
  // reused without being placed again.
  EXPECT_EQ(batch.Placed(), 0);
  // The version stays at 1, so the batch has to notice the new colour by comparing the draws'
  // looks.
  da.colour = {1, 0, 0, 1};
  batch.Begin();
  batch.Add(db, b, 1);
  batch.Add(da, a, 1);
  EXPECT_TRUE(batch.End());
  EXPECT_EQ(batch.Placed(), 1);
  // After the swap a comes second, so its vertices begin here; green at 0 proves the old colour
  // wasn't kept.
  EXPECT_EQ(batch.Vertices()[box.vertices.size()].colour[1], 0);
}

// The lists kept from frame to frame hold what a batch built afresh would, whichever draw of last
// frame's is the first to differ.
TEST_F(Batch, KeptListsMatchOnesBuiltAfresh) {
  const MeshData small = Box(0.5f);
  std::vector<std::shared_ptr<Component>> sources;
  for (int i = 0; i < 4; ++i) sources.push_back(NewSource());
  struct Shown {
    int source;
    float x;
    uint64_t version;
  };
  auto add = [&](MeshBatch& to, const Shown& shown) {
    // The source number fixes the look: odd ones use the small box, 2 has a caster of its own and
    // 3 casts nothing. The shadow lists thus run out of step with the main ones, and an offset
    // taken from the wrong list would show.
    MeshDraw draw = DrawOf(shown.source % 2 ? small : box, {shown.x, 0, 0});
    draw.shadowCaster = shown.source == 2 ? &caster : nullptr;
    draw.castShadows = shown.source != 3;
    to.Add(draw, sources[static_cast<std::size_t>(shown.source)], shown.version);
  };
  // Each entry is source, x and version. The version rises with a move, as when source 3 goes from
  // 6 to 7; in the last frame source 0 comes back with a new version at its old place.
  const std::vector<std::pair<const char*, std::vector<Shown>>> frames = {
      {"first", {{0, 0, 1}, {1, 2, 1}, {2, 4, 1}, {3, 6, 1}}},
      {"the same again", {{0, 0, 1}, {1, 2, 1}, {2, 4, 1}, {3, 6, 1}}},
      {"the last one gone", {{0, 0, 1}, {1, 2, 1}, {2, 4, 1}}},
      {"one more at the end", {{0, 0, 1}, {1, 2, 1}, {2, 4, 1}, {3, 7, 2}}},
      {"one in the middle moved", {{0, 0, 1}, {1, 3, 2}, {2, 4, 1}, {3, 7, 2}}},
      {"two swapped", {{0, 0, 1}, {2, 4, 1}, {1, 3, 2}, {3, 7, 2}}},
      {"the first one gone", {{2, 4, 1}, {1, 3, 2}, {3, 7, 2}}},
      {"none", {}},
      {"back again", {{0, 0, 3}, {1, 3, 2}}},
  };
  for (const auto& [what, shown] : frames) {
    // This batch has no earlier frame to reuse, so it serves as the reference, while the fixture's
    // batch carries its lists through all the frames.
    MeshBatch fresh;
    batch.Begin();
    fresh.Begin();
    for (const Shown& s : shown) {
      add(batch, s);
      add(fresh, s);
    }
    batch.End();
    fresh.End();
    // Sizes are asserted first because the loop indexes both lists by the fresh one's length.
    ASSERT_EQ(batch.Vertices().size(), fresh.Vertices().size()) << what;
    for (std::size_t i = 0; i < fresh.Vertices().size(); ++i)
      ASSERT_EQ(batch.Vertices()[i].position, fresh.Vertices()[i].position) << what << ", corner " << i;
    EXPECT_EQ(batch.Indices(), fresh.Indices()) << what;
    for (BatchPart part : {BatchPart::Decal, BatchPart::Plain, BatchPart::Translucent}) {
      EXPECT_EQ(batch.Part(part).first, fresh.Part(part).first) << what;
      EXPECT_EQ(batch.Part(part).count, fresh.Part(part).count) << what;
    }
    EXPECT_EQ(batch.ShadowVertices(), fresh.ShadowVertices()) << what;
    EXPECT_EQ(batch.ShadowIndices(), fresh.ShadowIndices()) << what;
  }
}

TEST_F(Batch, ASourceGoneIsNotMistakenForANewOneAtTheSameAddress) {
  auto a = NewSource();
  batch.Begin();
  batch.Add(DrawOf(box, {0, 0, 0}), a, 7);
  batch.End();
  // Whatever takes its place, the cache entry expired with the old source.
  const Component* old = a.get();
  runtime.Destroy(a->Object());
  // The test's own share must go too, or the component would stay alive and the entry could not
  // expire. It goes after Destroy, which needs it to reach the object.
  a.reset();
  runtime.Frame(0.01);
  auto fresh = NewSource();
  batch.Begin();
  // Version 7 again, so that nothing but the source's identity tells this draw from the old one.
  batch.Add(DrawOf(box, {5, 0, 0}), fresh, 7);
  batch.End();
  // Whether the address is reused is up to the allocator; the test holds either way and the
  // message says which case ran.
  EXPECT_EQ(batch.Placed(), 1) << (fresh.get() == old ? "same address reused" : "new address");
  EXPECT_EQ(batch.Vertices()[0].position, box.vertices[0].position + glm::vec3(5, 0, 0));
}

TEST_F(Batch, OutlinesArePushedAlongTheAveragedNormals) {
  batch.Begin();
  batch.AddOutline(DrawOf(box, {0, 0, 0}), {1, 1, 0, 1}, 3);
  batch.End();
  ASSERT_EQ(batch.OutlineVertices().size(), box.vertices.size());
  for (const OutlineVertex& v : batch.OutlineVertices()) {
    // On a box centred on the origin the three face normals at a corner average to its diagonal,
    // so at (1, 1, 1) the outline normal is the position made unit length. Positions arrive
    // unpushed, with the width beside them.
    EXPECT_NEAR(glm::dot(v.normal, glm::normalize(v.position)), 1.0f, 1e-4f);
    EXPECT_EQ(v.width, 3);
  }
}

TEST(WorldBounds, CoverTheMeshAsPlaced) {
  const MeshData box = Box(1);
  glm::vec3 lo, hi;
  // The matrix turns the box first and lifts it afterwards. The turn brings a corner at (1, 1) out
  // to the square root of 2 along x, and the lift takes y from -1..1 to 1..3.
  WorldBounds(box, glm::rotate(glm::translate(glm::mat4(1.0f), {0, 2, 0}), glm::radians(45.0f), {0, 1, 0}),
              lo, hi);
  EXPECT_NEAR(hi.x, std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(lo.y, 1.0f, 1e-5f);
  EXPECT_NEAR(hi.y, 3.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
