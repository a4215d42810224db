#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work finished on other threads reaches the game through this queue; the frame loop drains it once
// per frame on the game thread.
class MainThreadQueue {
 public:
  void Post(std::function<void()> work);
  // Runs what was posted before the call; work posted while draining waits for the next frame.
  void Drain();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine
