#pragma once
// The game's window for a benchmark: offscreen unless told otherwise (so that a display on the
// machine does not change the figure), hidden, not waiting for the display, with the game's looks.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>

#include "engine/scene/application.h"
#include "game/content/looks.h"
#include "platform/window_backend.h"

inline std::unique_ptr<engine::WindowBackend> OpenOffscreenWindow(benchmark::State& state,
                                                                  engine::Application& runtime, int width,
                                                                  int height,
                                                                  engine::EdgeSmoothing smoothing) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto window =
      engine::WindowBackend::Open(runtime, engine::WindowBackend::Options::Hidden(width, height, smoothing));
  if (window)
    brimlo::InstallLooks(runtime);
  else
    state.SkipWithError("no GL context");
  return window;
}
