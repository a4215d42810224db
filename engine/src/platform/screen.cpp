/*
 * Keeps the last usable screen size and density, logging and dropping values that are not
 * positive.
 */
#include "engine/platform/screen.h"

#include "engine/platform/log.h"

namespace engine {

Screen::Screen(Runtime& /*runtime*/) {}

void Screen::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    log::Warning("Screen size {} x {} ignored; keeping {} x {}", width, height, width_, height_);
    return;
  }
  width_ = width;
  height_ = height;
}

void Screen::SetDpi(float dpi) {
  // The negated comparison refuses NaN too, which dpi <= 0 would let through.
  if (!(dpi > 0)) {
    log::Warning("Screen density {} ignored; keeping {}", dpi, dpi_);
    return;
  }
  dpi_ = dpi;
}

}  // namespace engine
