#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/runtime.h"

namespace engine {

// The running game as whoever drives it sees it: the program, the frame loops, the benchmarks, the
// screenshot tool and the tests make one, give it its platform, clock, seed and scenes, run its
// frames and pass on the application's pause, focus and quit. One frame:
//   1. work posted from other threads; 2. fixed steps (components, then the frame systems);
//   3. pointer events; 4. per-frame steps; 5. routines whose wait is over; 6. late steps, drawing,
//   deferred destroys and a requested scene load.
class Application final : public Runtime {
 public:
  Application() = default;
  ~Application();

  void Frame(double realDeltaSeconds);

  void RegisterScene(std::string name, std::function<void(Runtime&)> build);
  void SetPlatform(std::shared_ptr<PlatformServices> platform) { platform_ = std::move(platform); }
  void SetClock(std::shared_ptr<const Clock> clock) { clock_ = std::move(clock); }
  // Replaces the seed of the run; before the first frame, so that the whole run follows it.
  void Seed(uint64_t seed);

  // Going to the background (true) and coming back (false).
  void SetApplicationPaused(bool paused);
  // The window losing (false) and regaining (true) the focus.
  void SetApplicationFocus(bool focused);

 private:
  void RunPendingStarts();
  template <class F>
  void ForEachSystem(F&& f);
  void DestroyNow(SceneObject& object);
  void ProcessDestroys();
  void ProcessSceneLoad();

  double fixedAccumulator_ = 0;
};

}  // namespace engine
