/*
 * Turns a press and a release over the zone into a swipe, a press or nothing. PressAt stores the
 * start point and raises _held; ReleaseAt lowers it, measures the straight line between the two
 * points and picks the outcome. Movement in between is not sampled, so a drag that returns to its
 * start counts as a press.
 */
#include "game/tools/torvik_swipe_zone.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/input/pointer_input.h"
#include "engine/scene/runtime.h"
#include "game/tools/torvik_event_manager.h"

namespace Torvik::Tools {

void TorvikSwipeZone::OnPointerDown() {
  PressAt(PointerPosition());
}

void TorvikSwipeZone::OnPointerUp() {
  ReleaseAt(PointerPosition());
}

void TorvikSwipeZone::OnPointerEnter() {
  if (!MouseMode) PressAt(PointerPosition());
}

void TorvikSwipeZone::OnPointerExit() {
  if (!MouseMode) ReleaseAt(PointerPosition());
}

glm::vec2 TorvikSwipeZone::PointerPosition() const {
  return GetRuntime().Module<engine::PointerInput>().Position();
}

void TorvikSwipeZone::PressAt(glm::vec2 position) {
  _held = true;
  _firstTouchPosition = position;
}

void TorvikSwipeZone::ReleaseAt(glm::vec2 position) {
  // Reading and clearing the flag in one step lets an exit followed by a pointer-up give one
  // gesture, not two.
  if (!std::exchange(_held, false)) return;
  _destination = position;
  _deltaSwipe = _destination - _firstTouchPosition;
  _length = glm::length(_deltaSwipe);
  if (_length > MinimalSwipeLength) {
    _angle = SwipeAngleOf(_deltaSwipe);
    _swipeDirection = AngleToSwipeDirection(_angle);
    Swipe();
  }
  if (_length < MaximumPressLength) Press();
}

float TorvikSwipeZone::SwipeAngleOf(glm::vec2 delta) {
  if (glm::length(delta) < 1e-15f) return 0;
  // The screen's y grows downwards; the player's up is the negative y.
  float degrees = std::atan2(-delta.y, delta.x) * 180.0f / std::numbers::pi_v<float>;
  // atan2 gives -180 to 180; a drag straight down comes out as -90 and becomes 270.
  if (degrees < 0) degrees += 360;
  // A tiny negative angle rounds up to 360 itself, which belongs to 0.
  return degrees >= 360 ? 0 : degrees;
}

TorvikPossibleSwipeDirections TorvikSwipeZone::AngleToSwipeDirection(float angle) {
  // Each direction owns the quarter turn around its axis, lower bound included: 45 is Up, 315 is
  // Right.
  if (angle < 45 || angle >= 315) return TorvikPossibleSwipeDirections::Right;
  if (angle < 135) return TorvikPossibleSwipeDirections::Up;
  if (angle < 225) return TorvikPossibleSwipeDirections::Left;
  return TorvikPossibleSwipeDirections::Down;
}

void TorvikSwipeZone::Swipe() {
  const TorvikSwipeEvent swipe{_swipeDirection, _angle, _length, _firstTouchPosition, _destination};
  TorvikEventManager::TriggerEvent(swipe);
  ZoneSwiped.Invoke(swipe);
}

void TorvikSwipeZone::Press() {
  ZonePressed.Invoke();
}

}  // namespace Torvik::Tools
