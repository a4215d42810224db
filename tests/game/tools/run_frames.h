#pragma once
#include "engine/scene/application.h"

namespace Torvik::Tools::testing {

constexpr double kFrame = 1.0 / 60.0;

// Steps the runtime through `n` headless frames of 1/60 s.
inline void RunFrames(engine::Application& runtime, int n) {
  for (int i = 0; i < n; ++i) runtime.Frame(kFrame);
}

}  // namespace Torvik::Tools::testing
