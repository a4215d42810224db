/*
 * Checks collider shapes by casting rays at them and comparing the distance with one worked out by
 * hand. Each ShapeCase builds one object at the origin, with its own scale, turn or offset, and
 * ColliderShapes casts a single ray at it. The two tests at the end cover a collider whose parent
 * is scaled later and a hull that has no points. The rays are cast without running a frame after
 * the change, so the physics world has to take in new shapes and transforms by itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/log.h"
#include "physics/convex_hull_collider.h"

namespace engine {
namespace {

// The distance runs from `from` to the first surface met, not to the object's centre.
struct ShapeCase {
  std::string name;
  std::function<void(SceneObject&)> build;  // on an object at the origin
  glm::vec3 from;
  glm::vec3 direction;
  float distance;
  float tolerance = 1e-3f;
};

// Gives nine points, the eight corners of a cube of side 1 and the inner one.
std::vector<glm::vec3> CubeCorners() {
  std::vector<glm::vec3> points{{0, 0, 0}};  // an inner point, which the hull drops
  for (float x : {-0.5f, 0.5f})
    for (float y : {-0.5f, 0.5f})
      for (float z : {-0.5f, 0.5f}) points.push_back({x, y, z});
  return points;
}

class ColliderShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ColliderShapes, RaysMeetTheScaledShapeAtItsCentre) {
  const ShapeCase& c = GetParam();
  Application runtime;
  SceneObject& object = runtime.CreateObject(c.name);
  c.build(object);
  const auto hit = runtime.Module<PhysicsWorld>().Raycast(c.from, c.direction);
  ASSERT_TRUE(hit);
  // Compares addresses: the hit has to lead back to this very object.
  EXPECT_EQ(&hit->collider->Object(), &object);
  EXPECT_NEAR(hit->distance, c.distance, c.tolerance);
}

// Returns a function that sets the scale, which is why the cases call it twice: scaled(...)(o).
// The scale is captured by value and outlives the outer call.
const auto scaled = [](glm::vec3 scale) {
  return [scale](SceneObject& o) { o.GetTransform().SetLocalScale(scale); };
};

// In the first case the box is 2 long in x, so its face is at -1 and a ray from -10 travels 9.
INSTANTIATE_TEST_SUITE_P(
    Physics, ColliderShapes,
    ::testing::Values(ShapeCase{"box",
                                [](SceneObject& o) { o.AddComponent<BoxCollider>(glm::vec3(2, 1, 1)); },
                                {-10, 0, 0},
                                {1, 0, 0},
                                9},
                      ShapeCase{"box_offset_scaled",
                                [](SceneObject& o) {
                                  // The scale stretches the offset as well as the size: the centre
                                  // moves to z = 3 and the half depth is 1.5, so the face is at
                                  // 1.5 and the ray from -10 travels 11.5.
                                  scaled({1, 1, 3})(o);
                                  o.AddComponent<BoxCollider>(glm::vec3(1), glm::vec3(0, 0, 1));
                                },
                                {0, 0, -10},
                                {0, 0, 1},
                                11.5f},
                      ShapeCase{"box_turned",
                                [](SceneObject& o) {
                                  // The quarter turn about y lays the side of 4 along z, which
                                  // puts the face at -2 and the hit at 8.
                                  o.GetTransform().SetRotation(
                                      glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
                                  o.AddComponent<BoxCollider>(glm::vec3(4, 1, 1));
                                },
                                {0, 0, -10},
                                {0, 0, 1},
                                8},
                      ShapeCase{"sphere_offset_scaled",
                                [](SceneObject& o) {
                                  // Scaled by 2, the radius is 2 and the centre is at z = 1, so
                                  // the ray meets the sphere at -1 after 9.
                                  scaled(glm::vec3(2))(o);
                                  o.AddComponent<SphereCollider>(1.0f, glm::vec3(0, 0, 0.5f));
                                },
                                {0, 0, -10},
                                {0, 0, 1},
                                9},
                      ShapeCase{"capsule_y",
                                [](SceneObject& o) { o.AddComponent<CapsuleCollider>(0.5f, 3.0f); },
                                {0, 10, 0},
                                {0, -1, 0},
                                8.5f},
                      ShapeCase{"capsule_y_stretched",
                                [](SceneObject& o) {
                                  // The height of 3 includes the round ends, so the top is at 1.5
                                  // unscaled and at 3 with y doubled: 10 - 3 = 7.
                                  scaled({1, 2, 1})(o);
                                  o.AddComponent<CapsuleCollider>(0.5f, 3.0f);
                                },
                                {0, 10, 0},
                                {0, -1, 0},
                                7},
                      ShapeCase{"capsule_x",
                                [](SceneObject& o) {
                                  // The long side now lies in x, with its end at 1.5, so the ray
                                  // from 10 travels 8.5.
                                  o.AddComponent<CapsuleCollider>(0.5f, 3.0f, CapsuleCollider::Axis::X);
                                },
                                {10, 0, 0},
                                {-1, 0, 0},
                                8.5f},
                      ShapeCase{"capsule_z_widened",
                                [](SceneObject& o) {
                                  // The capsule lies along z and the ray comes from the side:
                                  // doubling x widens the radius from 0.5 to 1, which gives 10 - 1
                                  // = 9.
                                  scaled({2, 1, 1})(o);
                                  o.AddComponent<CapsuleCollider>(0.5f, 3.0f, CapsuleCollider::Axis::Z);
                                },
                                {10, 0, 0},
                                {-1, 0, 0},
                                9},
                      // Bullet keeps a margin of 0.04 around a hull.
                      ShapeCase{"hull_scaled",
                                [](SceneObject& o) {
                                  // The corner at 0.5 moves to 1, which gives 9; the wider
                                  // tolerance of 0.05 takes in the margin.
                                  scaled({2, 1, 1})(o);
                                  o.AddComponent<ConvexHullCollider>(CubeCorners());
                                },
                                {10, 0, 0},
                                {-1, 0, 0},
                                9,
                                0.05f}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST(Collider, ScalingTheParentReshapesAWall) {
  Application runtime;
  SceneObject& walls = runtime.CreateObject("walls");
  SceneObject& wall = testing::StaticBox(runtime, "wall", {0, 0, 2}, {4, 2, 0.5f}, &walls);
  auto& physics = runtime.Module<PhysicsWorld>();
  // Casts anew on each call and returns the z of the wall's near face. On a miss the check inside
  // fails and 0 stands in, so the null hit is not read.
  const auto front = [&] {
    const auto hit = physics.Raycast({0, 0, -10}, {0, 0, 1});
    EXPECT_TRUE(hit && &hit->collider->Object() == &wall);
    return hit ? hit->point.z : 0.0f;
  };
  // The wall is centred at z = 2 and 0.5 deep: 2 - 0.25 = 1.75.
  EXPECT_NEAR(front(), 1.75f, 1e-3f);
  // Lets a frame pass with the old shape, so the scaling below has to change a collider already in
  // use.
  testing::Frames(runtime, 1);
  walls.GetTransform().SetLocalScale({1, 1, 2});
  EXPECT_NEAR(front(), 3.5f, 1e-3f) << "the wall moved out to z = 4 and is 1 deep";
  // The new depth of 2 is doubled by the parent to 4, so the face is at 4 - 2 = 2.
  wall.GetComponent<BoxCollider>()->SetSize({4, 2, 2});
  EXPECT_NEAR(front(), 2.0f, 1e-3f);
}

TEST(Collider, AHullWithoutPointsTakesNoPart) {
  Application runtime;
  // Has to exist before the component is added, or a message logged at that point would be missed.
  log::Capture capture;
  runtime.CreateObject("empty").AddComponent<ConvexHullCollider>();
  EXPECT_FALSE(runtime.Module<PhysicsWorld>().Raycast({0, 10, 0}, {0, -1, 0}));
  EXPECT_TRUE(capture.Contains("has no points"));
}

}  // namespace
}  // namespace engine
