#pragma once
#include <glm/glm.hpp>

namespace engine {

// One raw pointer event of a backend or a test: a mouse button or a finger.
struct PointerEvent {
  enum class Kind { Press, Move, Release };
  static constexpr int kMouse = -1;  // finger ids are 0 and up

  Kind kind;
  glm::vec2 position;  // screen pixels, origin top-left, y down
  int pointerId = kMouse;
};

// The game's one pointer, made from raw events: the mouse, or the finger that touched first. While
// it is held, presses of other fingers or of the mouse and their moves are ignored; a finger that
// touched while another held the pointer stays ignored until it lifts. After a release the pointer
// stays where it was (a touch screen has no hover, so nothing moves it until the next touch).
class PrimaryPointer {
 public:
  // Forgets the presses and releases of the previous frame.
  void BeginFrame();
  // Returns false for an event that the primary pointer ignores.
  bool Apply(const PointerEvent& event);

  glm::vec2 Position() const { return position_; }
  // Whether a position has been seen at all: a mouse move or a press.
  bool Known() const { return known_; }
  bool IsDown() const { return down_; }
  bool PressedThisFrame() const { return pressed_; }
  bool ReleasedThisFrame() const { return released_; }

 private:
  glm::vec2 position_{0.0f};
  int holder_ = PointerEvent::kMouse;  // who holds the pointer while it is down
  bool known_ = false;
  bool down_ = false;
  bool pressed_ = false;
  bool released_ = false;
};

}  // namespace engine
