#include "game/tools/torvik_easy_controller.h"

#include <cmath>
#include <numbers>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/input/pointer_input.h"
#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"

namespace Torvik::Tools {

void TorvikEasyController::Update() {
  const engine::PointerInput& pointer = GetRuntime().Module<engine::PointerInput>();
  const glm::vec2 at = pointer.Position();
  const bool began = pointer.PressedThisFrame();
  const bool ended = pointer.ReleasedThisFrame();
  // Both in one frame while the pointer is down again: an earlier touch ended (where it was last
  // seen) and a new one began. Both with the pointer up: a quick tap.
  const bool restarted = began && ended && pointer.IsDown();
  if (restarted) End();
  if (began) Begin(at);
  if (touching_) MoveTo(at);
  if (ended && !restarted) End();
}

void TorvikEasyController::Begin(glm::vec2 position) {
  const double now = GetRuntime().Time().realTime;
  const bool again = tapEndTime_ >= 0 && now - tapEndTime_ <= kDoubleTapSeconds &&
                     glm::distance(position, tapPoint_) <= kTapSlop;
  tapCount_ = again ? tapCount_ + 1 : 1;
  if (tapCount_ == 2) engine::log::Info("Double tap..");
  if (tapCount_ == 1) engine::log::Info("Single tap..");
  touching_ = true;
  firstPoint = lastPoint = position;
  swipeDistanceX = swipeDistanceY = 0;
}

void TorvikEasyController::MoveTo(glm::vec2 position) {
  if (position == lastPoint) return;
  lastPoint = position;
  swipeDistanceX = std::abs(lastPoint.x - firstPoint.x);
  swipeDistanceY = std::abs(lastPoint.y - firstPoint.y);
}

void TorvikEasyController::End() {
  // A touch that began before this controller woke is not its own.
  if (!std::exchange(touching_, false)) return;
  const glm::vec2 delta = lastPoint - firstPoint;
  // The screen's y grows downwards, so the player's up is the negative y.
  angle = std::atan2(delta.x, -delta.y) * 180.0f / std::numbers::pi_v<float>;
  ApplySwipe();
  const bool tap = glm::length(delta) <= kTapSlop;
  tapEndTime_ = tap ? GetRuntime().Time().realTime : -1;
  tapPoint_ = lastPoint;
}

void TorvikEasyController::ApplySwipe() {
  engine::SceneObject* target = player.Get();
  const auto rotate = [target](float degrees) {
    if (!target) return;
    engine::Transform& t = target->GetTransform();
    t.SetLocalRotation(t.LocalRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
  };
  const auto rise = [target](float units) {
    if (target)
      target->GetTransform().SetPosition(target->GetTransform().Position() + glm::vec3(0, units, 0));
  };
  if (60 < angle && angle < 120 && swipeDistanceX > 40) {
    rotate(45);
    engine::log::Info("right swipe...");
  }
  // As the rule reads: any angle beyond 150 is down; below -150 it needs the vertical distance.
  if (angle > 150 || (angle < -150 && swipeDistanceY > 40)) {
    rise(-2);
    engine::log::Info("down  swipe...");
  }
  if (-120 < angle && angle < -60 && swipeDistanceX > 40) {
    rotate(-45);
    engine::log::Info("left  swipe...");
  }
  if (-30 < angle && angle < 30 && swipeDistanceY > 40) {
    rise(2);
    engine::log::Info("up  swipe...");
  }
}

}  // namespace Torvik::Tools
