/*
 * Feeds made-up touches to the controller through the runtime's pointer input and checks what they
 * do to the player object and what they write to the log. Input is injected first and takes effect
 * when a frame runs, so a gesture is spread over several frames. Each case uses a fresh scene,
 * since the controller remembers the previous tap.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/input/pointer_input.h"
#include "engine/platform/log.h"
#include "engine/scene/application.h"
#include "engine/scene/transform.h"
#include "game/tools/run_frames.h"
#include "game/tools/torvik_easy_controller.h"

namespace Torvik::Tools {
namespace {

using testing::RunFrames;

constexpr glm::vec2 kStart{540, 960};

struct EasyScene {
  engine::Application runtime;
  engine::PointerInput& pointer = runtime.Module<engine::PointerInput>();
  engine::SceneObject& player = runtime.CreateObject("player");
  // The lambda runs at once, so the controller has its player before the first frame. It uses the
  // runtime and the player, which must therefore be declared above it.
  TorvikEasyController& controller = [this]() -> TorvikEasyController& {
    auto& c = runtime.CreateObject("controller").AddComponent<TorvikEasyController>();
    c.player = player.GetRef();
    return c;
  }();

  // A touch at kStart dragged by `delta` over two frames and lifted in a third.
  void Swipe(glm::vec2 delta) {
    pointer.InjectPress(kStart);
    RunFrames(runtime, 1);
    pointer.InjectMove(kStart + delta * 0.5f);
    RunFrames(runtime, 1);
    // The last move and the release share a frame, so the touch lifts exactly at the end of the
    // drag.
    pointer.InjectMove(kStart + delta);
    pointer.InjectRelease(kStart + delta);
    RunFrames(runtime, 1);
  }
};

// The angle is counted clockwise from the top of the screen: up is 0, right 90, down 180 and left
// -90. Screen y grows downward, so a delta of -100 raises the player by 2.
TEST(TorvikEasyController, SwipesTurnOrLiftThePlayer) {
  const struct {
    const char* name;
    glm::vec2 delta;  // screen pixels, y down
    float yaw;        // degrees about the vertical axis afterwards
    float height;
    const char* line;  // none: nothing logged for a swipe
    float angle;
  } cases[] = {
      {"right", {100, 0}, 45, 0, "right swipe...", 90},
      {"left", {-100, 0}, -45, 0, "left  swipe...", -90},
      {"up the screen", {0, -100}, 0, 2, "up  swipe...", 0},
      {"down the screen", {0, 100}, 0, -2, "down  swipe...", 180},
      {"a short drag right", {30, 0}, 0, 0, nullptr, 90},
      {"a short drag up", {0, -30}, 0, 0, nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EasyScene s;
    engine::log::Capture capture;
    s.Swipe(c.delta);
    // The angle is updated by short drags too: 30 px to the right gives 90 without turning the
    // player.
    EXPECT_NEAR(s.controller.angle, c.angle, 1e-3);
    const glm::quat expected = glm::angleAxis(glm::radians(c.yaw), glm::vec3(0, 1, 0));
    // A quaternion and its negative are the same rotation, so the sign of the product is dropped.
    EXPECT_NEAR(glm::abs(glm::dot(s.player.GetTransform().Rotation(), expected)), 1, 1e-5);
    EXPECT_NEAR(s.player.GetTransform().Position().y, c.height, 1e-5);
    int swipeLines = 0;
    // The drag lasts several frames but may report its swipe just once.
    for (const std::string& line : capture.Lines())
      if (line.find("swipe...") != std::string::npos) ++swipeLines;
    EXPECT_EQ(swipeLines, c.line ? 1 : 0);
    if (c.line) {
      EXPECT_TRUE(capture.Contains(std::string("[info] ") + c.line));
    }
    // The press is logged as a tap before it is known whether a swipe will follow.
    EXPECT_TRUE(capture.Contains("[info] Single tap.."));
  }
}

TEST(TorvikEasyController, ASecondQuickTapAtThePlaceOfTheFirstIsADoubleTap) {
  const struct {
    const char* name;
    int framesBetween;
    glm::vec2 secondAt;
    bool isDouble;
  } cases[] = {
      {"quick, same place", 3, kStart, true},
      {"quick, elsewhere", 3, kStart + glm::vec2(200, 0), false},
      {"slow", 40, kStart, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EasyScene s;
    // A swipe of no length serves as the first tap. Its press is handled on frame 1 and the second
    // one on frame 7 or 44, so the taps are 0.1 s or about 0.72 s apart.
    s.Swipe({0, 0});
    RunFrames(s.runtime, c.framesBetween);
    // Capturing starts only now, so the first tap's own line is not counted.
    engine::log::Capture capture;
    s.pointer.InjectPress(c.secondAt);
    // The kind of tap is decided on the press, so no release is needed.
    RunFrames(s.runtime, 1);
    EXPECT_EQ(capture.Contains("[info] Double tap.."), c.isDouble);
    EXPECT_EQ(capture.Contains("[info] Single tap.."), !c.isDouble);
  }
}

}  // namespace
}  // namespace Torvik::Tools
