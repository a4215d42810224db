#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

class FrameLog;
class Application;
class WindowBackend;

// Drives a runtime in a window: each frame handles the window's events and runs the frame, which
// presents the frame before it and draws its own (so the renderer rasterises one frame while the
// game steps the next); the last one is presented at the end. It runs for the frame count if one is given,
// else until the player closes the window, the game quits or a quit signal comes; either way it ends as a
// player quitting would. While the window is minimised or the game in the background it runs no
// frame and only waits for events.
struct WindowLoop {
  std::optional<int64_t> frames;
  // The last frame's picture goes to this PNG file: that of the frame count, or the frame in which
  // the game quit by itself.
  std::optional<std::filesystem::path> screenshot;
  // Fixed 1/60 s frames as fast as the machine draws them, as headless runs have, so that a
  // screenshot of a seeded run always shows the same moment; otherwise frames follow real time,
  // held to the frame-rate cap.
  bool fixedSteps = false;
  // Each frame's wall and processor time, from handling its events to the end of its drawing (which
  // includes presenting the frame before it), when given.
  FrameLog* frameLog = nullptr;

  // Returns the number of frames run; `screenshotWritten` tells whether a requested picture was saved.
  int64_t Run(Application& runtime, WindowBackend& window, bool* screenshotWritten = nullptr) const;
};

}  // namespace engine
