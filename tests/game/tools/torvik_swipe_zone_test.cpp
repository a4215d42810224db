/*
 * Drags an injected pointer over a swipe zone on a canvas and checks whether the zone reports a
 * swipe, a press or neither. ZoneScene listens to both outputs, the shared event bus and the
 * zone's own events, and records them in one list so that their order can be compared. Input takes
 * effect when a frame runs, so press, move and release are injected in steps with frames between
 * them. The last test calls the angle helpers directly, without a scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/input/pointer_input.h"
#include "engine/ui/image.h"
#include "game/content/ui_builder.h"
#include "game/tools/run_frames.h"
#include "game/tools/torvik_event_manager.h"
#include "game/tools/torvik_swipe_zone.h"

namespace Torvik::Tools {
namespace {

using Dir = TorvikPossibleSwipeDirections;
using testing::RunFrames;

constexpr glm::vec2 kCentre{540, 960};
// The zone covers y from 660 to 1260, so this point lies well above it.
constexpr glm::vec2 kOutside{540, 100};

// A 600 × 600 swipe zone in the middle of a 1080 × 1920 screen; it notes what reaches the bus and
// the zone's own events, in the order they come.
struct ZoneScene : TorvikEventListener<TorvikSwipeEvent> {
  engine::Application runtime;
  engine::PointerInput& pointer = runtime.Module<engine::PointerInput>();
  // The lambda builds the canvas and the zone in place, using the runtime declared above it.
  TorvikSwipeZone& zone = [this]() -> TorvikSwipeZone& {
    engine::Canvas& canvas = brimlo::ui::MakeCanvas(runtime, "Canvas");
    engine::SceneObject& area =
        brimlo::ui::MakeRect(runtime, "SwipeArea", canvas.Object(), {.size = {600, 600}}).Object();
    area.AddComponent<engine::Image>();
    return area.AddComponent<TorvikSwipeZone>();
  }();
  std::vector<std::string> order;
  std::vector<TorvikSwipeEvent> swipes;
  int presses = 0;

  // Both subscriptions refer to this object, so the scene must stay where it was built.
  ZoneScene() {
    EventRegister::TorvikEventStartListening(this);
    zone.ZoneSwiped.Add([this](const TorvikSwipeEvent& swipe) {
      order.push_back("zone");
      swipes.push_back(swipe);
    });
    zone.ZonePressed.Add([this] { ++presses; });
  }
  void OnTorvikEvent(const TorvikSwipeEvent&) override { order.push_back("bus"); }

  // A press at `from` in one frame, a drag to `to` in the next, and the release there in a third.
  void Drag(glm::vec2 from, glm::vec2 to, bool release = true) {
    pointer.InjectPress(from);
    RunFrames(runtime, 1);
    pointer.InjectMove(to);
    RunFrames(runtime, 1);
    // Without a release the pointer stays down, so the caller can go on with the same touch.
    if (release) pointer.InjectRelease(to);
    RunFrames(runtime, 1);
  }
};

TEST(TorvikSwipeZone, ADragIsASwipeAPressOrNeitherByItsLength) {
  const struct {
    const char* name;
    glm::vec2 delta;
    float minimalSwipeLength;
    std::optional<float> angle;  // none: no swipe
    // Looked at only when an angle is given; otherwise it is a filler.
    Dir direction;
    bool press;
  } cases[] = {
      {"30 px: neither", {30, 0}, 50, {}, Dir::Right, false},
      {"5 px: a press only", {3, -4}, 50, {}, Dir::Right, true},
      {"100 px up", {0, -100}, 50, 90, Dir::Up, false},
      {"100 px down", {0, 100}, 50, 270, Dir::Down, false},
      {"100 px left", {-100, 0}, 50, 180, Dir::Left, false},
      {"100 px right", {100, 0}, 50, 0, Dir::Right, false},
      {"up and right at 45 degrees", {100, -100}, 50, 45, Dir::Up, false},
      {"100 px where a swipe needs 150", {0, -100}, 150, {}, Dir::Right, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZoneScene s;
    s.zone.MinimalSwipeLength = c.minimalSwipeLength;
    // Starting 150 px below the centre, at y 1110, a drag of 100 px ends between 1010 and 1210,
    // still inside the zone. It is thus the release and not the leaving of the zone that ends it.
    const glm::vec2 from = kCentre + glm::vec2(0, 150);
    s.Drag(from, from + c.delta);
    // A press needs a short drag, such as (3, -4) with its length of 5, and a swipe a long one.
    // The 30 px between them count as neither.
    EXPECT_EQ(s.presses, c.press ? 1 : 0);
    ASSERT_EQ(s.swipes.size(), c.angle ? 1u : 0u);
    if (!c.angle) continue;
    const TorvikSwipeEvent& swipe = s.swipes[0];
    // Angles run counter-clockwise from the right as seen on the screen, so a drag with negative y
    // is 90, although screen y grows downward.
    EXPECT_NEAR(swipe.SwipeAngle, *c.angle, 1e-3);
    EXPECT_EQ(swipe.SwipeDirection, c.direction);
    EXPECT_FLOAT_EQ(swipe.SwipeLength, glm::length(c.delta));
    EXPECT_EQ(swipe.SwipeOrigin, from);
    EXPECT_EQ(swipe.SwipeDestination, from + c.delta);
    EXPECT_EQ(s.order, (std::vector<std::string>{"bus", "zone"})) << "the bus hears it first";
  }
}

TEST(TorvikSwipeZone, LeavingTheZoneWhileHeldIsTheReleaseUnlessInMouseMode) {
  const struct {
    const char* name;
    bool mouseMode;
    bool releaseOutside;  // else the pointer comes back in and is released there
    int swipes, presses;
  } cases[] = {
      {"touch: the finger slides off", false, true, 1, 0},
      {"touch: off, then back in where it lifts: a press there", false, false, 1, 1},
      {"mouse: released off the zone", true, true, 0, 0},
      {"mouse: off and back in, released on it", true, false, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZoneScene s;
    s.zone.MouseMode = c.mouseMode;
    // The pointer is outside but still held. For a touch this already completes the swipe, while
    // mouse mode waits for the release.
    s.Drag(kCentre, kOutside, false);
    EXPECT_EQ(s.swipes.size(), c.mouseMode ? 0u : 1u) << "after leaving the zone";
    if (!c.mouseMode) {
      EXPECT_EQ(s.swipes[0].SwipeDestination, kOutside);
    }
    // The way back ends 200 px above the centre. For a touch, re-entry starts a new gesture that
    // lifts where it began, hence a press. In mouse mode the first gesture is still open and
    // becomes one swipe of 200 px.
    const glm::vec2 end = c.releaseOutside ? kOutside : kCentre + glm::vec2(0, -200);
    s.pointer.InjectMove(end);
    s.pointer.InjectRelease(end);
    RunFrames(s.runtime, 2);
    EXPECT_EQ(s.swipes.size(), static_cast<size_t>(c.swipes));
    EXPECT_EQ(s.presses, c.presses);
  }
}

TEST(TorvikSwipeZone, ATouchThatSlidesInCountsFromWhereItEntered) {
  ZoneScene s;
  // One pixel inside the zone's top edge at 660.
  const glm::vec2 edge = kCentre + glm::vec2(0, -299);
  s.pointer.InjectPress(kOutside);
  RunFrames(s.runtime, 1);
  // The entry gets a frame of its own, so the zone takes this point and not the original press as
  // the origin.
  s.pointer.InjectMove(edge);
  RunFrames(s.runtime, 1);
  s.pointer.InjectMove(kCentre);
  s.pointer.InjectRelease(kCentre);
  RunFrames(s.runtime, 1);
  ASSERT_EQ(s.swipes.size(), 1u);
  EXPECT_EQ(s.swipes[0].SwipeOrigin, edge);
  EXPECT_EQ(s.swipes[0].SwipeDirection, Dir::Down);
}

// Each quarter includes its lower bound and excludes its upper one: 44.9 is right and 45 is up.
// The right quarter spans the wrap, from 315 through 0 up to 45.
TEST(TorvikSwipeZone, AnglesFallIntoQuartersCentredOnTheAxes) {
  const struct {
    float angle;
    Dir direction;
  } cases[] = {{0, Dir::Right},   {44.9f, Dir::Right}, {45, Dir::Up},    {134.9f, Dir::Up},
               {135, Dir::Left},  {224.9f, Dir::Left}, {225, Dir::Down}, {314.9f, Dir::Down},
               {315, Dir::Right}, {359.9f, Dir::Right}};
  for (const auto& c : cases)
    EXPECT_EQ(TorvikSwipeZone::AngleToSwipeDirection(c.angle), c.direction) << c.angle;
  // A drag of no length has no direction and is given the angle 0.
  EXPECT_EQ(TorvikSwipeZone::SwipeAngleOf({0, 0}), 0);
  // This angle is about -0.0000057 degrees. Adding 360 in float rounds to exactly 360, which would
  // lie outside the range, so the result must be brought back below it.
  EXPECT_LT(TorvikSwipeZone::SwipeAngleOf({1, 1e-7f}), 360) << "just below the axis stays in range";
}

}  // namespace
}  // namespace Torvik::Tools
