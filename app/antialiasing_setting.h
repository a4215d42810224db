#pragma once
#include "engine/platform/settings.h"
#include "render/edge_smoothing.h"

namespace brimlo::app {

// The "antialiasing" setting: whether the window smooths the scene's edges, "auto" (on a graphics
// card, not on a software renderer), "on" or "off".
inline constexpr const char* kAntialiasingSetting = "antialiasing";

void DeclareAntialiasing(engine::Settings& settings);
// The setting's choice; any other value logs a warning and counts as "auto".
engine::EdgeSmoothing AntialiasingChoice(const engine::Settings& settings);

}  // namespace brimlo::app
