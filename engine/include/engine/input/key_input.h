#pragma once
#include <vector>

#include "engine/scene/frame_system.h"

namespace engine {

class Runtime;

// The keys the game reads: the phone's back key, which a desktop gives as Escape.
enum class Key { Back };

// The keys of the game (a module: `runtime.Module<KeyInput>()`). Backends and tests inject key
// presses; they take effect in the pointer phase of the next frame, and the per-frame steps of that
// frame read them.
class KeyInput : public FrameSystem {
 public:
  explicit KeyInput(Runtime& /*runtime*/) {}

  void InjectPress(Key key);
  // Whether the key went down in this frame; it holds until the next frame's pointer phase.
  bool PressedThisFrame(Key key) const;

  void PointerEvents() override;

 private:
  std::vector<Key> queued_;
  std::vector<Key> pressed_;
};

}  // namespace engine
