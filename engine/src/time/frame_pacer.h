#pragma once
#include <chrono>

namespace engine {

// Holds a real-time loop to a frame-rate cap: Wait() sleeps until the next frame is due and returns
// the real seconds since the previous call.
class FramePacer {
 public:
  double Wait(int targetFrameRate);

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point last_ = Clock::now();
};

}  // namespace engine
