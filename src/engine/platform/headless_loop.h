#pragma once
#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class Runtime;

// Drives a runtime without a window: every frame advances both clocks by 1/60 s. With a frame
// count it runs that many frames as fast as the CPU allows; without one it keeps the frame-rate cap
// and runs until the game or a quit signal ends it. Either way it ends as a player quitting would.
struct HeadlessLoop {
  std::optional<int64_t> frames;
  std::function<void()> beforeFrame;  // e.g. the built-in player's input

  // Returns the number of frames run.
  int64_t Run(Runtime& runtime) const;
};

}  // namespace engine
