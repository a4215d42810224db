#include "platform/window_loop.h"

#include "engine/scene/application.h"
#include "platform/frame_log.h"
#include "platform/quit_signals.h"
#include "platform/window_backend.h"
#include "render/png_file.h"
#include "render/renderer.h"
#include "time/frame_pacer.h"

namespace engine {

int64_t WindowLoop::Run(Application& runtime, WindowBackend& window, bool* screenshotWritten) const {
  constexpr double kFrame = 1.0 / 60.0;
  constexpr int kBackgroundWaitMilliseconds = 100;
  FramePacer pacer;
  int64_t run = 0;
  bool written = false;
  Renderer& renderer = window.GetRenderer();
  renderer.SetPresenter([&window] { window.Present(); });
  runtime.Time().framesFollowWallClock = !fixedSteps;
  while (!runtime.QuitRequested() && (!frames || run < *frames)) {
    if (frameLog) frameLog->BeginFrame();
    window.PumpEvents();
    if (window.CloseRequested() || QuitSignalled()) break;
    if (window.InBackground()) {
      // No frame runs in the background, so game time, the countdown and every wait stand still
      // however long it lasts; the first frame back counts a frame's time, not the whole absence.
      // The wait ends now and then to notice a quit signal.
      window.WaitForEvents(kBackgroundWaitMilliseconds);
      pacer.Restart();
      continue;
    }
    const double seconds = fixedSteps ? kFrame : pacer.Wait(runtime.Time().targetFrameRate);
    // A screenshot run keeps one picture: the frames before it run undrawn, which costs a software
    // renderer most of the run's time.
    renderer.SetSkipping(screenshot && !(frames && run + 1 == *frames));
    runtime.Frame(seconds);
    ++run;
    // The frame count's last frame, or the one in which the game quit, is the picture; read before
    // presenting, for after the swap the back buffer's content is undefined.
    const bool last = (frames && run == *frames) || runtime.QuitRequested();
    if (screenshot && last) {
      renderer.SetSkipping(false);
      if (!(frames && run == *frames)) renderer.Draw();
      written = WritePng(*screenshot, renderer.ReadPixels());
    }
    if (frameLog) frameLog->EndFrame(run);
  }
  renderer.PresentPending();
  renderer.SetPresenter(nullptr);
  renderer.SetSkipping(false);
  runtime.Quit();
  if (screenshotWritten) *screenshotWritten = written;
  return run;
}

}  // namespace engine
