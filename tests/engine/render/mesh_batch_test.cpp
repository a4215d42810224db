#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_batch.h"
#include "engine/render/mesh_shapes.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

struct Source : Component {};

MeshData Box(float half) {
  MeshBuilder b;
  meshes::RoundedBox(b, glm::vec3(half), 0, 1);
  return b.Build();
}

class Batch : public ::testing::Test {
 protected:
  std::shared_ptr<Component> NewSource() {
    return runtime.CreateObject("source").AddComponent<Source>().WeakSelf().lock();
  }
  MeshDraw DrawOf(const MeshData& mesh, glm::vec3 at) {
    MeshDraw draw;
    draw.mesh = &mesh;
    draw.model = glm::translate(glm::mat4(1.0f), at);
    return draw;
  }

  Runtime runtime;
  MeshData box = Box(1), caster = Box(0.5f);
  MeshBatch batch;
};

TEST_F(Batch, PutsMeshesInWorldSpaceWithTheirIndicesOffset) {
  auto a = NewSource(), b = NewSource();
  batch.Begin();
  const IndexRange first = batch.Add(DrawOf(box, {10, 0, 0}), a, 1);
  const IndexRange second = batch.Add(DrawOf(box, {0, 5, 0}), b, 1);
  EXPECT_TRUE(batch.End());
  EXPECT_EQ(first.first, 0u);
  EXPECT_EQ(second.first, first.count);
  ASSERT_EQ(batch.Vertices().size(), 2 * box.vertices.size());
  EXPECT_EQ(batch.Vertices()[0].position, box.vertices[0].position + glm::vec3(10, 0, 0));
  EXPECT_EQ(batch.Indices()[second.first], box.indices[0] + box.vertices.size());
  EXPECT_EQ(batch.Vertices()[0].normal[3], 32767) << "receives shadows";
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
  ASSERT_EQ(batch.ShadowVertices().size(), caster.vertices.size());
  EXPECT_EQ(batch.ShadowVertices()[0], caster.vertices[0].position);
  EXPECT_EQ(batch.ShadowIndices().size(), caster.indices.size());
}

TEST_F(Batch, KeepsWhatDidNotMoveAndPlacesWhatDid) {
  auto a = NewSource(), b = NewSource();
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
  EXPECT_EQ(batch.Placed(), 0);
  da.colour = {1, 0, 0, 1};
  batch.Begin();
  batch.Add(db, b, 1);
  batch.Add(da, a, 1);
  EXPECT_TRUE(batch.End());
  EXPECT_EQ(batch.Placed(), 1);
  EXPECT_EQ(batch.Vertices()[box.vertices.size()].colour[1], 0);
}

TEST_F(Batch, ASourceGoneIsNotMistakenForANewOneAtTheSameAddress) {
  auto a = NewSource();
  batch.Begin();
  batch.Add(DrawOf(box, {0, 0, 0}), a, 7);
  batch.End();
  // Whatever takes its place, the cache entry expired with the old source.
  const Component* old = a.get();
  runtime.Destroy(a->Object());
  a.reset();
  runtime.Frame(0.01);
  auto fresh = NewSource();
  batch.Begin();
  batch.Add(DrawOf(box, {5, 0, 0}), fresh, 7);
  batch.End();
  EXPECT_EQ(batch.Placed(), 1) << (fresh.get() == old ? "same address reused" : "new address");
  EXPECT_EQ(batch.Vertices()[0].position, box.vertices[0].position + glm::vec3(5, 0, 0));
}

TEST_F(Batch, OutlinesArePushedAlongTheAveragedNormals) {
  batch.Begin();
  batch.AddOutline(DrawOf(box, {0, 0, 0}), {1, 1, 0, 1}, 3);
  batch.End();
  ASSERT_EQ(batch.OutlineVertices().size(), box.vertices.size());
  for (const OutlineVertex& v : batch.OutlineVertices()) {
    EXPECT_NEAR(glm::dot(v.normal, glm::normalize(v.position)), 1.0f, 1e-4f);
    EXPECT_EQ(v.width, 3);
  }
}

TEST(WorldBounds, CoverTheMeshAsPlaced) {
  const MeshData box = Box(1);
  glm::vec3 lo, hi;
  WorldBounds(box, glm::rotate(glm::translate(glm::mat4(1.0f), {0, 2, 0}), glm::radians(45.0f), {0, 1, 0}),
              lo, hi);
  EXPECT_NEAR(hi.x, std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(lo.y, 1.0f, 1e-5f);
  EXPECT_NEAR(hi.y, 3.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
