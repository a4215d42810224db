/*
 * Runs rigid bodies through whole frames and checks falling, landing, sleeping, kinematic motion
 * and the agreement between transforms and the physics world. A frame lasts 1/60 s, which the
 * expected heights count as one fixed step. Several raycasts come straight after a change, with no
 * frame between, and so require that the world has already taken it in. Waits for sleep are
 * bounded, so a body that never settles fails its test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <optional>
#include <vector>

#include "engine/physics/physics_scene.h"
#include "engine/physics/sphere_collider.h"

namespace engine {
namespace {

using testing::BodyBox;
using testing::Floor;
using testing::Frames;
using testing::RunUntilAsleep;
using testing::StaticBox;

constexpr float kG = 9.81f;
constexpr float kDt = 1.0f / 60.0f;

// Where a body dropped from rest stands after n steps of exactly one Bullet step each.
float FallenAfter(float from, int n) {
  // Velocity grows before the position moves, so step k covers k times g dt squared, and n steps
  // add up to n(n + 1) / 2 of these. From 5 after 30 steps: 465 times 9.81 / 3600 is 1.267, which
  // leaves 3.733.
  return from - kG * kDt * kDt * static_cast<float>(n * (n + 1)) / 2.0f;
}

// The tolerance holds for each axis on its own, not for the distance between the points.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, tolerance)))
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
      << expected.y << ", " << expected.z << ")";
}

TEST(RigidBody, FallsOneStepPerFixedStepLandsAndSleeps) {
  Application runtime;
  Floor(runtime);
  SceneObject& box = BodyBox(runtime, "box", {0, 5, 0});
  auto& body = *box.GetComponent<RigidBody>();
  Frames(runtime, 30);
  // After 30 steps the underside of the box is still at about 3.23, so no contact disturbs the
  // free fall, and the speed is 9.81 / 2 = 4.905.
  EXPECT_NEAR(box.GetTransform().Position().y, FallenAfter(5, 30), 1e-3f);
  EXPECT_NEAR(body.LinearVelocity().y, -kG * 30 * kDt, 1e-3f);
  ASSERT_TRUE(RunUntilAsleep(runtime, body));
  ExpectNear(box.GetTransform().Position(), {0, 0.5f, 0}, 0.02f);
  EXPECT_EQ(runtime.Module<PhysicsWorld>().AwakeBodyCount(), 0);
}

TEST(RigidBody, ABodyMadeKinematicFallsAndCollidesOnceDynamic) {
  Application runtime;
  Floor(runtime);
  SceneObject& box = BodyBox(runtime, "box", {0, 3, 0}, glm::vec3(1.0f), true);
  auto& body = *box.GetComponent<RigidBody>();
  Frames(runtime, 60);
  // Compared exactly: 3.0 has to come through 60 frames without a simulated pose being written
  // over it.
  EXPECT_EQ(box.GetTransform().Position().y, 3.0f);
  EXPECT_FALSE(body.IsSleeping()) << "kinematic bodies stay awake to follow their transform";
  // The fall has to start from rest here: 20 steps take 210 times 9.81 / 3600 = 0.572 off the
  // height, with no speed built up during the kinematic second.
  body.SetKinematic(false);
  Frames(runtime, 20);
  EXPECT_NEAR(box.GetTransform().Position().y, FallenAfter(3, 20), 1e-3f) << "it gets gravity";
  ASSERT_TRUE(RunUntilAsleep(runtime, body));
  EXPECT_NEAR(box.GetTransform().Position().y, 0.5f, 0.02f) << "and the floor stops it";
}

// Moves its object up by a fixed amount in every fixed step.
struct Lift : Component {
  float perStep = 0;
  void FixedUpdate() override {
    GetTransform().SetPosition(GetTransform().Position() + glm::vec3(0, perStep, 0));
  }
};

TEST(RigidBody, AKinematicBodyFollowsItsTransformAndCarriesWhatLiesOnIt) {
  Application runtime;
  SceneObject& platform = BodyBox(runtime, "platform", {0, 0, 0}, {4, 0.5f, 4}, true);
  SceneObject& box = BodyBox(runtime, "box", {0, 0.75f, 0});
  // Bullet keeps whatever touches a kinematic body awake, so this settles rather than sleeps.
  Frames(runtime, 60);
  // 60 steps of 0.02 raise the platform by 1.2. Its top is then at 1.2 + 0.25 = 1.45 and the
  // centre of the box half a unit higher, at 1.95.
  platform.AddComponent<Lift>().perStep = 0.02f;
  Frames(runtime, 60);
  EXPECT_NEAR(platform.GetTransform().Position().y, 1.2f, 1e-4f);
  EXPECT_NEAR(box.GetTransform().Position().y, 1.2f + 0.25f + 0.5f, 0.05f);
  // At x = 1.5 the ray passes beside the box, which reaches to 0.5, and meets the platform, which
  // reaches to 2.
  const auto hit = runtime.Module<PhysicsWorld>().Raycast({1.5f, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->Object(), &platform);
  EXPECT_NEAR(hit->point.y, 1.45f, 1e-3f);
}

TEST(RigidBody, SettingTheTransformMovesTheBodyBeforeTheNextStep) {
  Application runtime;
  Floor(runtime);
  SceneObject& box = BodyBox(runtime, "box", {0, 0.5f, 0});
  auto& body = *box.GetComponent<RigidBody>();
  ASSERT_TRUE(RunUntilAsleep(runtime, body));
  box.GetTransform().SetPosition({3, 4, 0});
  // No frame has run since SetPosition, so the query must already see the new pose, with the top
  // at 4 + 0.5.
  const auto hit = runtime.Module<PhysicsWorld>().Raycast({3, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->Object(), &box);
  EXPECT_NEAR(hit->point.y, 4.5f, 1e-3f);
  EXPECT_FALSE(body.IsSleeping());
  Frames(runtime, 1);
  // One step from rest lowers the box by 9.81 / 3600 = 0.0027, well over the tolerance of 0.0001,
  // so a body that slept through this step would fail here.
  ExpectNear(box.GetTransform().Position(), {3, FallenAfter(4, 1), 0}, 1e-4f);
}

TEST(RigidBody, AChildBodyKeepsAWorldPoseTrueToItsParent) {
  Application runtime;
  Floor(runtime);
  SceneObject& spawn = runtime.CreateObject("spawn");
  const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  spawn.GetTransform().SetPositionAndRotation({2, 6, -1}, turned);
  spawn.GetTransform().SetLocalScale(glm::vec3(2.0f));
  SceneObject& item = runtime.CreateObject("item", &spawn);
  item.AddComponent<BoxCollider>();
  auto& body = item.AddComponent<RigidBody>();
  ASSERT_TRUE(RunUntilAsleep(runtime, body));
  // The parent's scale makes a box of 2, standing on the floor with its centre at 1.
  ExpectNear(item.GetTransform().Position(), {2, 1, -1}, 0.02f);
  // The item came down from 6 to 1 in the world; divided by the parent's scale of 2, that is -2.5
  // in local units.
  ExpectNear(item.GetTransform().LocalPosition(), {0, -2.5f, 0}, 0.01f);
  // A quaternion and its negative are the same rotation, hence the absolute value; a dot product
  // near 1 means the two agree.
  EXPECT_GT(std::abs(glm::dot(item.GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0))), 0.9999f);
  EXPECT_GT(std::abs(glm::dot(item.GetTransform().Rotation(), turned)), 0.9999f);
  auto& physics = runtime.Module<PhysicsWorld>();
  auto hit = physics.Raycast({2, 10, -1}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->Object(), &item);
  EXPECT_NEAR(hit->point.y, 2.0f, 0.02f);
  // Moving the parent carries the sleeping child along at once.
  spawn.GetTransform().SetPosition({5, 6, -1});
  hit = physics.Raycast({5, 10, -1}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->Object(), &item);
}

TEST(RigidBody, AnOffCentreColliderMovesWithItsObject) {
  Application runtime;
  Floor(runtime);
  SceneObject& item = runtime.CreateObject("item");
  item.GetTransform().SetPosition({0, 3, 0});
  auto& collider = item.AddComponent<BoxCollider>(glm::vec3(1), glm::vec3(1, 0, 0));
  auto& body = item.AddComponent<RigidBody>();
  // No centre of mass has been set, so it follows from the collider, whose centre lies 1 to the
  // side of the object's origin. The object therefore ends at x = 0 with its box resting around x
  // = 1.
  ExpectNear(body.CenterOfMass(), {1, 0, 0}, 1e-6f);
  ASSERT_TRUE(RunUntilAsleep(runtime, body));
  ExpectNear(item.GetTransform().Position(), {0, 0.5f, 0}, 0.02f);
  ExpectNear(body.WorldCenterOfMass(), {1, 0.5f, 0}, 0.02f);
  auto& physics = runtime.Module<PhysicsWorld>();
  // Gives the height of this collider's top at x, or -1 when the ray misses it or meets something
  // else first. The floor's own height is 0, so -1 cannot be mistaken for it.
  const auto topAt = [&](float x) {
    const auto hit = physics.Raycast({x, 10, 0}, {0, -1, 0});
    return hit && hit->collider == &collider ? hit->point.y : -1.0f;
  };
  EXPECT_NEAR(topAt(1), 1.0f, 0.02f);
  // Moving the centre of mass leaves the shape where the collider puts it.
  body.SetCenterOfMass({0, 0, 0});
  EXPECT_NEAR(topAt(1), 1.0f, 0.02f);
  // The box spans x from 0.5 to 1.5, so at 0 the ray finds only the floor.
  EXPECT_EQ(topAt(0), -1.0f);
}

TEST(RigidBody, InactiveObjectsLeaveTheWorldAndComeBack) {
  Application runtime;
  SceneObject& floor = Floor(runtime);
  // Kinematic, so gravity does not move the box while it leaves and rejoins the world.
  SceneObject& box = BodyBox(runtime, "box", {0, 0.5f, 0}, glm::vec3(1.0f), true);
  auto& physics = runtime.Module<PhysicsWorld>();
  const auto below = [&] {
    const auto hit = physics.Raycast({0, 10, 0}, {0, -1, 0});
    return hit ? &hit->collider->Object() : nullptr;
  };
  Frames(runtime, 1);
  // The floor has a collider but no RigidBody, so it does not count.
  EXPECT_EQ(physics.BodyCount(), 1);
  EXPECT_EQ(below(), &box);
  box.SetActive(false);
  EXPECT_EQ(below(), &floor);
  EXPECT_EQ(physics.BodyCount(), 0);
  box.SetActive(true);
  EXPECT_EQ(below(), &box);
  box.GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(below(), &floor) << "a disabled collider leaves too";
  box.GetComponent<BoxCollider>()->SetEnabled(true);
  EXPECT_EQ(below(), &box);
  runtime.Destroy(box);
  Frames(runtime, 2);
  EXPECT_EQ(below(), &floor);
  EXPECT_EQ(physics.BodyCount(), 0);
}

TEST(RigidBody, ASettledPileSleepsAndIsLeftAlone) {
  Application runtime;
  Floor(runtime);
  StaticBox(runtime, "left", {-2.5f, 5, 0}, {1, 10, 6});
  StaticBox(runtime, "right", {2.5f, 5, 0}, {1, 10, 6});
  StaticBox(runtime, "front", {0, 5, -2.5f}, {6, 10, 1});
  StaticBox(runtime, "back", {0, 5, 2.5f}, {6, 10, 1});
  // Dropped one per frame from a few points apart, so that they fall rather than burst apart.
  std::vector<SceneObject*> items;
  for (int i = 0; i < 40; ++i) {
    // Nine drop points in a 3 by 3 grid, 1.2 apart, which leaves 0.2 between neighbouring unit
    // boxes. For i = 5, x is (2 - 1) times 1.2 = 1.2 and z is (1 - 1) times 1.2 = 0; after nine
    // items the points repeat.
    items.push_back(&BodyBox(runtime, "item", {(i % 3 - 1) * 1.2f, 8, (i / 3 % 3 - 1) * 1.2f}));
    Frames(runtime, 1);
  }
  auto& physics = runtime.Module<PhysicsWorld>();
  for (int i = 0; i < 900 && physics.AwakeBodyCount() > 0; ++i) Frames(runtime, 1);
  ASSERT_EQ(physics.AwakeBodyCount(), 0);
  std::vector<uint64_t> versions;
  for (SceneObject* item : items) {
    const glm::vec3 p = item->GetTransform().Position();
    // The inner faces of the walls lie at -2 and 2 and their tops at 10, so an item beyond these
    // bounds has gone through a wall or the floor, or over the top.
    EXPECT_TRUE(std::abs(p.x) < 2 && std::abs(p.z) < 2 && p.y > 0 && p.y < 10)
        << p.x << " " << p.y << " " << p.z;
    versions.push_back(item->GetTransform().Version());
  }
  Frames(runtime, 10);
  for (std::size_t i = 0; i < items.size(); ++i)
    EXPECT_EQ(items[i]->GetTransform().Version(), versions[i]) << "sleeping bodies are not written back";
}

// Unit boxes with centres 0.1 apart overlap by 0.9, and with gravity off and no floor only the
// push between them separates them. Parted means more than 0.95 between the centres, an overlap
// under 0.05. A case without a rate leaves the world's default in place.
TEST(RigidBody, TheOverlapPushRateSetsHowSoonBodiesSpawnedIntoEachOtherPart) {
  struct Case {
    std::optional<float> rate;
    bool partedInSixSteps;
  };
  for (const Case c : {Case{std::nullopt, false}, Case{0.8f, true}}) {
    Application runtime;
    if (c.rate) runtime.Module<PhysicsWorld>().SetOverlapPushRate(*c.rate);
    SceneObject& a = BodyBox(runtime, "a", {0, 0, 0});
    SceneObject& b = BodyBox(runtime, "b", {0.1f, 0, 0});
    a.GetComponent<RigidBody>()->SetUseGravity(false);
    b.GetComponent<RigidBody>()->SetUseGravity(false);
    Frames(runtime, 6);
    const float apart = b.GetTransform().Position().x - a.GetTransform().Position().x;
    EXPECT_EQ(apart > 0.95f, c.partedInSixSteps) << "rate " << c.rate.value_or(0.2f) << ", apart " << apart;
  }
}

TEST(RigidBody, RollingFrictionBringsARollingBallToRest) {
  struct Case {
    float rollingFriction;
    bool sleepsWithinEightSeconds;
  };
  for (const Case c : {Case{0, false}, Case{0.03f, true}}) {
    Application runtime;
    Floor(runtime);
    SceneObject& ball = runtime.CreateObject("ball");
    ball.GetTransform().SetPosition({0, 0.5f, 0});
    ball.AddComponent<SphereCollider>(0.5f);
    auto& body = ball.AddComponent<RigidBody>();
    body.SetRollingFriction(c.rollingFriction);
    Frames(runtime, 1);
    // Only linear velocity is given, so any spin comes from contact with the floor. Even at a
    // constant 1.5 the ball covers no more than 12 in the 8 seconds and stays on the floor, which
    // reaches 20 from its middle.
    body.SetLinearVelocity({1.5f, 0, 0});
    EXPECT_EQ(RunUntilAsleep(runtime, body, 8 * 60), c.sleepsWithinEightSeconds)
        << "rolling friction " << c.rollingFriction;
  }
}

}  // namespace
}  // namespace engine
