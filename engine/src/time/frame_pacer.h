#pragma once
#include <chrono>

namespace engine {

// Holds a real-time loop to a frame-rate cap: Wait() sleeps until the next frame is due and returns
// the real seconds since the previous call.
class FramePacer {
 public:
  double Wait(int targetFrameRate);
  // Counts from now, as after a stretch without frames (the game in the background): the next
  // Wait returns a frame's time rather than the whole stretch.
  void Restart() { last_ = Clock::now(); }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point last_ = Clock::now();
};

}  // namespace engine
