/*
 * Queues injected key presses and shows them for one frame: PointerEvents swaps the queue in,
 * replacing the presses of the frame before.
 */
#include "engine/input/key_input.h"

#include <algorithm>
#include <utility>

namespace engine {

void KeyInput::InjectPress(Key key) {
  queued_.push_back(key);
}

bool KeyInput::PressedThisFrame(Key key) const {
  return std::find(pressed_.begin(), pressed_.end(), key) != pressed_.end();
}

void KeyInput::PointerEvents() {
  pressed_ = std::exchange(queued_, {});
}

}  // namespace engine
