#pragma once
#include <cstdint>
#include <optional>

namespace engine {

class FrameLog;
class Application;

// Drives a runtime without a window: every frame advances both clocks by 1/60 s, as fast as the
// CPU allows, or held to the frame-rate cap when paced. It runs for the frame count if one is
// given, else until the game or a quit signal ends it; either way it ends as a player quitting
// would.
struct HeadlessLoop {
  std::optional<int64_t> frames;
  bool paced = false;
  // Each frame's wall and processor time, its wait for the cap included, when given.
  FrameLog* frameLog = nullptr;

  // Returns the number of frames run.
  int64_t Run(Application& runtime) const;
};

}  // namespace engine
