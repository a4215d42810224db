/*
 * Sleeps until a deadline counted from the last call, then measures the true gap.
 */
#include "time/frame_pacer.h"

#include <thread>

namespace engine {

double FramePacer::Wait(int targetFrameRate) {
  // Zero or less means no cap.
  if (targetFrameRate > 0) {
    auto due = last_ + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(1.0 / targetFrameRate));
    std::this_thread::sleep_until(due);
  }
  auto now = Clock::now();
  double elapsed = std::chrono::duration<double>(now - last_).count();
  // Takes the actual time, so a late frame is not made up for by shorter ones.
  last_ = now;
  return elapsed;
}

}  // namespace engine
