#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"

namespace Torvik::Tools {

// The four ways a swipe can go on the screen.
enum class TorvikPossibleSwipeDirections { Up = 0, Down = 1, Left = 2, Right = 3 };

// The plain values the tool library's event bus carries.

// Something the game announces by name.
struct TorvikGameEvent {
  std::string EventName;
};

// A sound somebody should play.
struct TorvikSfxEvent {
  std::shared_ptr<const engine::AudioClip> ClipToPlay;
};

// A finished swipe on a swipe zone: screen pixels, origin top-left; the angle in degrees
// counter-clockwise from the screen's rightward axis as the player sees it (90 is straight up).
struct TorvikSwipeEvent {
  TorvikPossibleSwipeDirections SwipeDirection = TorvikPossibleSwipeDirections::Right;
  float SwipeAngle = 0;
  float SwipeLength = 0;
  glm::vec2 SwipeOrigin{0.0f};
  glm::vec2 SwipeDestination{0.0f};
};

}  // namespace Torvik::Tools
