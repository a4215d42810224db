/*
 * Runs frames with a fixed step until the count is reached, the game asks to quit or a signal
 * arrives, then quits the runtime. The conditions are tested between frames, so a started frame is
 * completed and a count of 0 runs none.
 */
#include "platform/headless_loop.h"

#include "engine/scene/application.h"
#include "platform/frame_log.h"
#include "platform/quit_signals.h"
#include "time/frame_pacer.h"

namespace engine {

int64_t HeadlessLoop::Run(Application& runtime) const {
  constexpr double kFrame = 1.0 / 60.0;
  FramePacer pacer;
  int64_t run = 0;
  while (!runtime.QuitRequested() && (!frames || run < *frames)) {
    if (QuitSignalled()) break;
    if (frameLog) frameLog->BeginFrame();
    if (paced) pacer.Wait(runtime.Time().targetFrameRate);
    runtime.Frame(kFrame);
    ++run;
    if (frameLog) frameLog->EndFrame(run);
  }
  runtime.Quit();
  return run;
}

}  // namespace engine
