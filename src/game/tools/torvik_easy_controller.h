#pragma once
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace Torvik::Tools {

// A small touch controller for trying things out: it reads the game's pointer once a frame as a
// touch (begun, moved, ended) and turns a swipe into a move of `player`: right and left rotate it
// by 45 degrees about the vertical axis, down and up move it 2 units. It logs what it saw.
//
// Angles: degrees from the player's up on the screen (the screen's y grows downwards), clockwise:
// 0 up, 90 right, ±180 down, -90 left. Taps: the pointer has no tap count, so a touch counts as a
// second tap when it begins within kDoubleTapSeconds of real time after a tap (a touch that ended
// within kTapSlop pixels of where it began) and within kTapSlop pixels of it.
class TorvikEasyController : public engine::Component {
 public:
  static constexpr double kDoubleTapSeconds = 0.3;
  static constexpr float kTapSlop = 20;

  engine::Ref<engine::SceneObject> player;
  glm::vec2 firstPoint{0.0f};
  glm::vec2 lastPoint{0.0f};
  float angle = 0;
  float swipeDistanceX = 0;
  float swipeDistanceY = 0;

 protected:
  void Update() override;

 private:
  void Begin(glm::vec2 position);
  void MoveTo(glm::vec2 position);
  void End();
  void ApplySwipe();

  bool touching_ = false;
  int tapCount_ = 0;
  // The last tap's end: where, and when in real time.
  glm::vec2 tapPoint_{0.0f};
  double tapEndTime_ = -1;
};

}  // namespace Torvik::Tools
