/*
 * Derives one UI scale from the screen size and a reference size, blending the width and height
 * ratios.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"
#include "engine/scene/runtime.h"

namespace engine {

float CanvasScaler::ScaleFor(glm::vec2 screen, glm::vec2 reference, float match) {
  // Written as a negated test so that NaN also falls back to 1.
  if (!(reference.x > 0 && reference.y > 0 && screen.x > 0 && screen.y > 0)) return 1;
  const float t = std::clamp(match, 0.0f, 1.0f);
  const float byWidth = std::log(screen.x / reference.x);
  const float byHeight = std::log(screen.y / reference.y);
  // Blending logarithms treats doubling and halving alike: ratios 2 and 0.5 at match 0.5 give 1,
  // where a plain average would give 1.25.
  return std::exp(byWidth + (byHeight - byWidth) * t);
}

float CanvasScaler::ScaleFactor() const {
  const Screen& screen = GetRuntime().Module<Screen>();
  return ScaleFor(glm::vec2(screen.Width(), screen.Height()), referenceResolution, matchWidthOrHeight);
}

}  // namespace engine
