/*
 * Casts rays through PhysicsWorld at static boxes and checks which collider is reported and where.
 * A table of RayCase values drives one parameterised test, which builds a fresh scene per case and
 * compares the name of the object hit. A separate test checks the numbers in a hit and the rays
 * that meet nothing. No frame runs before a cast, so colliders must be found as soon as they are
 * added.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/physics_scene.h"

namespace engine {
namespace {

struct RayCase {
  std::string name;
  uint32_t mask;
  QueryTriggers triggers;
  float maxDistance;
  std::string expected;  // empty: no hit
};

class RaycastFilters : public ::testing::TestWithParam<RayCase> {};

// Along the ray from z = -10: a trigger at z = -2, a box on layer 2 at 0, a box on layer 6 at 2.
TEST_P(RaycastFilters, SeeOnlyTheLayersAndTriggersAskedFor) {
  const RayCase& c = GetParam();
  Application runtime;
  testing::StaticBox(runtime, "sensor", {0, 0, -2}, glm::vec3(1))
      .GetComponent<BoxCollider>()
      ->SetTrigger(true);
  testing::StaticBox(runtime, "ignored", {0, 0, 0}, glm::vec3(1)).SetLayer(layers::kIgnoreRaycast);
  testing::StaticBox(runtime, "item", {0, 0, 2}, glm::vec3(1)).SetLayer(6);
  // The direction has length 2, yet maxDistance counts world units: the sensor's near face is at z
  // = -2.5, 7.5 from the origin, so a limit of 7 must miss it. Scaled by the direction, 7 would
  // reach z = 4 and hit.
  const auto hit =
      runtime.Module<PhysicsWorld>().Raycast({0, 0, -10}, {0, 0, 2}, c.maxDistance, c.mask, c.triggers);
  EXPECT_EQ(hit ? hit->collider->Object().Name() : "", c.expected);
}

constexpr uint32_t kPickable = layers::kAll & ~layers::Bit(layers::kIgnoreRaycast);
constexpr float kFar = 100;

INSTANTIATE_TEST_SUITE_P(
    Physics, RaycastFilters,
    ::testing::Values(RayCase{"pickable_layers", kPickable, QueryTriggers::Ignore, kFar, "item"},
                      RayCase{"all_layers", layers::kAll, QueryTriggers::Ignore, kFar, "ignored"},
                      RayCase{"with_triggers", layers::kAll, QueryTriggers::Collide, kFar, "sensor"},
                      RayCase{"trigger_off_the_mask", layers::Bit(6), QueryTriggers::Collide, kFar, "item"},
                      RayCase{"no_such_layer", layers::Bit(3), QueryTriggers::Ignore, kFar, ""},
                      RayCase{"too_short", layers::kAll, QueryTriggers::Collide, 7, ""},
                      RayCase{"endless", kPickable, QueryTriggers::Ignore,
                              std::numeric_limits<float>::infinity(), "item"}),
    [](const ::testing::TestParamInfo<RayCase>& info) { return info.param.name; });

TEST(Raycast, GivesThePointNormalAndDistanceOfTheNearestFace) {
  Application runtime;
  SceneObject& item = testing::StaticBox(runtime, "item", {1, 0, 2}, glm::vec3(1));
  auto& physics = runtime.Module<PhysicsWorld>();
  const auto hit = physics.Raycast({1, 0, -10}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, item.GetComponent<BoxCollider>());
  // The unit box centred at z = 2 has its near face at 1.5, which is 11.5 from z = -10, and the
  // normal points back against the ray.
  EXPECT_NEAR(hit->point.z, 1.5f, 1e-4f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
  EXPECT_NEAR(hit->distance, 11.5f, 1e-4f);
  EXPECT_FALSE(physics.Raycast({1, 0, -10}, {0, 0, 0})) << "a zero direction meets nothing";
  EXPECT_FALSE(physics.Raycast({1, 0, -10}, {0, 0, -1}));
}

}  // namespace
}  // namespace engine
