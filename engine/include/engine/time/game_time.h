#pragma once
#include <cstdint>

namespace engine {

// The two clocks of a running game. Game time follows the time scale (0 stops it); real time never
// scales. Both count seconds since the runtime started.
struct GameTime {
  double time = 0;           // game seconds
  double realTime = 0;       // real seconds
  double deltaTime = 0;      // game seconds of the current frame
  double realDeltaTime = 0;  // real seconds of the current frame
  double timeScale = 1;      // 0 stops game time, fixed steps and game-time waits
  double fixedDeltaTime = 1.0 / 60.0;
  double maximumDeltaTime = 1.0 / 3.0;  // a long hitch counts as this much game time at most
  int maxFixedStepsPerFrame = 5;
  int targetFrameRate = 60;  // frame-rate cap of the window; headless runs ignore it
  int64_t frameCount = 0;    // frames begun; a wait begun in frame N ends in frame N + 1 at the earliest
  // Whether frames follow the wall clock (a window played live) rather than fixed steps run as fast
  // as the machine allows (headless runs, screenshots), where work must not race ahead on threads.
  bool framesFollowWallClock = false;
};

}  // namespace engine
