#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

class FrameLog;
class Runtime;
class WindowBackend;

// Drives a runtime in a window: each frame handles the window's events, runs the frame (which
// draws) and presents it. It runs for the frame count if one is given, else until the player closes
// the window, the game quits or a quit signal comes; either way it ends as a player quitting would.
struct WindowLoop {
  std::optional<int64_t> frames;
  // The last frame's picture goes to this PNG file: that of the frame count, or the frame in which
  // the game quit by itself.
  std::optional<std::filesystem::path> screenshot;
  // Fixed 1/60 s frames as fast as the machine draws them, as headless runs have, so that a
  // screenshot of a seeded run always shows the same moment; otherwise frames follow real time,
  // held to the frame-rate cap.
  bool fixedSteps = false;
  // Each frame's wall and processor time, from handling its events to presenting it, when given.
  FrameLog* frameLog = nullptr;

  // Returns the number of frames run; `screenshotWritten` tells whether a requested picture was saved.
  int64_t Run(Runtime& runtime, WindowBackend& window, bool* screenshotWritten = nullptr) const;
};

}  // namespace engine
