#pragma once
#include <glm/glm.hpp>

#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "game/tools/torvik_events.h"

namespace Torvik::Tools {

// A screen area that turns a press, a drag and a release into a swipe or a press. It sits on a
// user-interface element whose rect carries a graphic that catches the pointer (a clear image will
// do), and gets the pointer's events there as buttons get theirs. A release counts over the zone
// only; with MouseMode false, leaving the zone while held is the release and entering it the press,
// so a finger that slides off still swipes. A release with no press before it on this zone (a
// pointer leaving that never pressed here) is ignored.
class TorvikSwipeZone : public engine::Component, public engine::IPointerHandler {
 public:
  // Screen pixels: a release farther than this from the press is a swipe...
  float MinimalSwipeLength = 50;
  // ...and one closer than this is a press. Between the two it is neither.
  float MaximumPressLength = 10;
  engine::Event<const TorvikSwipeEvent&> ZoneSwiped;
  engine::Event<> ZonePressed;
  // True for a mouse, which hovers: then only its button presses and releases.
  bool MouseMode = false;

  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;

  // Raises the last swipe on the event bus, then on ZoneSwiped.
  void Swipe();
  void Press();

  // Degrees counter-clockwise from the screen's rightward axis, 0 (included) to 360 (excluded).
  static TorvikPossibleSwipeDirections AngleToSwipeDirection(float angle);
  // The angle of a screen-pixel vector (y down) as the player sees it: straight up is 90.
  static float SwipeAngleOf(glm::vec2 delta);

 private:
  void PressAt(glm::vec2 position);
  void ReleaseAt(glm::vec2 position);
  glm::vec2 PointerPosition() const;

  bool _held = false;
  glm::vec2 _firstTouchPosition{0.0f};
  glm::vec2 _destination{0.0f};
  glm::vec2 _deltaSwipe{0.0f};
  float _angle = 0;
  float _length = 0;
  TorvikPossibleSwipeDirections _swipeDirection = TorvikPossibleSwipeDirections::Right;
};

}  // namespace Torvik::Tools
