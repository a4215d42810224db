/*
 * Checks when trigger colliders report that another collider enters or leaves them, which collider
 * the report names, and when no report may come. Components write their reports into a Log owned
 * by the test, so one list shows the order of events across objects. Slide writes its moves into
 * the same list, which ties a report to the fixed step that caused it. Frames must run before a
 * report can be expected, since the tests read the log only after stepping.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <string>
#include <vector>

#include "engine/physics/physics_scene.h"
#include "engine/physics/sphere_collider.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Writes the trigger reports of its object: "<object> enter <other object>".
struct TriggerLog : Component {
  explicit TriggerLog(Log* l) : log(l) {}
  void OnTriggerEnter(Collider& other) override {
    log->push_back(Object().Name() + " enter " + other.Object().Name());
  }
  void OnTriggerExit(Collider& other) override {
    log->push_back(Object().Name() + " exit " + other.Object().Name());
  }
  Log* log;
};

// Slides its object along x in every fixed step and notes where it went.
struct Slide : Component {
  Slide(Log* l, float s) : log(l), perStep(s) {}
  void FixedUpdate() override {
    GetTransform().SetPosition(GetTransform().Position() + glm::vec3(perStep, 0, 0));
    log->push_back(fmt::format("moved to {}", GetTransform().Position().x));
  }
  Log* log;
  float perStep;
};

// Adds the kinematic body and the log but no collider: the caller adds one of the shape it needs
// and calls SetTrigger on it.
SceneObject& KinematicTrigger(Runtime& runtime, std::string name, const glm::vec3& at, Log* log) {
  SceneObject& object = runtime.CreateObject(std::move(name));
  object.GetTransform().SetPosition(at);
  object.AddComponent<RigidBody>(1.0f, true);
  object.AddComponent<TriggerLog>(log);
  return object;
}

// Drops the lines written by Slide, so that the reports can be compared as a whole list.
Log Reports(const Log& log) {
  Log reports;
  for (const auto& line : log)
    if (line.find("moved") == std::string::npos) reports.push_back(line);
  return reports;
}

TEST(Trigger, AKinematicTriggerPassingOverARestingBodyReportsToBothOnceEach) {
  Application runtime;
  Log log;
  testing::Floor(runtime);
  SceneObject& box = testing::BodyBox(runtime, "box", {0, 0.5f, 0});
  box.AddComponent<TriggerLog>(&log);
  ASSERT_TRUE(testing::RunUntilAsleep(runtime, *box.GetComponent<RigidBody>()));
  // With a height of 2 around y = 1.5, the magnet spans 0.5 to 2.5: it overlaps the upper half of
  // the box but stays clear of the floor, which would otherwise appear in the log.
  SceneObject& magnet = KinematicTrigger(runtime, "magnet", {-5, 1.5f, 0}, &log);
  magnet.AddComponent<BoxCollider>(glm::vec3(1, 2, 1)).SetTrigger(true);
  // 0.25 is exact in binary, so the positions add up without rounding and their printed text can
  // be compared.
  magnet.AddComponent<Slide>(&log, 0.25f);
  while (magnet.GetTransform().Position().x < 5) testing::Frames(runtime, 1);

  EXPECT_EQ(Reports(log),
            (Log{"magnet enter box", "box enter magnet", "magnet exit box", "box exit magnet"}));
  // Each report follows the step that moved the magnet into or out of the box, in that fixed step.
  const auto before = [&](const std::string& report) {
    // Gives the line just above a report. This is a move only for the first report of a pair,
    // since the second one follows the first.
    return *(std::find(log.begin(), log.end(), report) - 1);
  };
  // Both boxes are 1 wide, so they overlap while the centres are less than 1 apart. At -1 the
  // faces only touch and no enter is due yet; the next step, to -0.75, brings it. On the way out,
  // touching at 1 does not end the pair, and 1.25 does.
  EXPECT_EQ(before("magnet enter box"), "moved to -0.75");
  EXPECT_EQ(before("magnet exit box"), "moved to 1.25");
  EXPECT_TRUE(box.GetComponent<RigidBody>()->IsSleeping()) << "a trigger neither pushes nor wakes";
}

TEST(Trigger, OverlappingBoundsWithoutContactAreNoEnter) {
  Application runtime;
  Log log;
  testing::StaticBox(runtime, "box", {0, 0, 0}, glm::vec3(1)).AddComponent<TriggerLog>(&log);
  // The sphere's bounds overlap the box's corner, the sphere itself does not reach it.
  SceneObject& ball = KinematicTrigger(runtime, "ball", {0.85f, 0.85f, 0}, &log);
  // The ball reaches down to 0.85 - 0.4 = 0.45 on both axes, inside the box's 0.5, but the corner
  // is 0.35 times the root of 2 = 0.495 away, more than the radius. At 0.7 the distance is 0.283
  // and they touch.
  ball.AddComponent<SphereCollider>(0.4f).SetTrigger(true);
  testing::Frames(runtime, 3);
  EXPECT_TRUE(log.empty());
  ball.GetTransform().SetPosition({0.7f, 0.7f, 0});
  testing::Frames(runtime, 1);
  EXPECT_EQ(log, (Log{"ball enter box", "box enter ball"}));
}

TEST(Trigger, TheReportNamesTheColliderTouched) {
  Application runtime;
  SceneObject& pair = runtime.CreateObject("pair");
  pair.AddComponent<BoxCollider>(glm::vec3(1), glm::vec3(-2, 0, 0));
  auto& right = pair.AddComponent<BoxCollider>(glm::vec3(1), glm::vec3(2, 0, 0));
  struct Seen : Component {
    Collider* other = nullptr;
    void OnTriggerEnter(Collider& c) override { other = &c; }
  };
  auto& pairSaw = pair.AddComponent<Seen>();
  SceneObject& probe = runtime.CreateObject("probe");
  // The sphere's lowest point is at 0.2, inside the right box, whose top is at 0.5; the left box
  // ends at x = -1.5, far out of reach.
  probe.GetTransform().SetPosition({2, 0.7f, 0});
  probe.AddComponent<RigidBody>(1.0f, true);
  auto& sensor = probe.AddComponent<SphereCollider>(0.5f);
  sensor.SetTrigger(true);
  auto& probeSaw = probe.AddComponent<Seen>();
  testing::Frames(runtime, 1);
  EXPECT_EQ(probeSaw.other, &right);
  EXPECT_EQ(pairSaw.other, &sensor);
}

TEST(Trigger, PairsOfCollidersThatLeaveTheWorldEndWithoutAReport) {
  Application runtime;
  Log log;
  SceneObject& zone = runtime.CreateObject("zone");
  zone.AddComponent<BoxCollider>(glm::vec3(4)).SetTrigger(true);
  zone.AddComponent<TriggerLog>(&log);
  SceneObject& item = testing::BodyBox(runtime, "item", {0, 0, 0}, glm::vec3(1), true);
  testing::Frames(runtime, 1);
  EXPECT_EQ(log, (Log{"zone enter item"}));
  // Leaving the world logs no exit, yet it must end the pair: only then does coming back count as
  // a second enter.
  item.SetActive(false);
  testing::Frames(runtime, 2);
  item.SetActive(true);
  testing::Frames(runtime, 2);
  EXPECT_EQ(log, (Log{"zone enter item", "zone enter item"}));
  runtime.Destroy(item);
  testing::Frames(runtime, 2);
  zone.GetComponent<BoxCollider>()->SetEnabled(false);
  testing::Frames(runtime, 2);
  // Still the two enters from before: neither destroying the item nor disabling the zone has added
  // a line.
  EXPECT_EQ(log.size(), 2u);
}

}  // namespace
}  // namespace engine
