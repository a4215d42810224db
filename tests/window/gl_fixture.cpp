#include "gl_fixture.h"

#include <cstdlib>

namespace brimlo::testing {

void UseOffscreenVideo() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

bool GlAvailable() {
  static const bool available = [] {
    UseOffscreenVideo();
    engine::Runtime runtime;
    engine::WindowBackend::Options options;
    options.width = options.height = 64;
    options.hidden = true;
    return engine::WindowBackend::Open(runtime, options) != nullptr;
  }();
  return available;
}

void GlFixture::OpenWindow(int width, int height, bool gles) {
  UseOffscreenVideo();
  engine::WindowBackend::Options options;
  options.width = width;
  options.height = height;
  options.hidden = true;
  options.vsync = false;
  options.gles = gles;
  window = engine::WindowBackend::Open(runtime, options);
  if (!window) GTEST_SKIP() << "no GL context can be made here";
}

engine::Bitmap GlFixture::DrawFrame() {
  runtime.Frame(1.0 / 60.0);
  return window->GetRenderer().ReadPixels();
}

glm::ivec3 PixelAt(const engine::Bitmap& picture, int x, int y) {
  const uint8_t* p = picture.At(x, y);
  return {p[0], p[1], p[2]};
}

float Brightness(const engine::Bitmap& picture, int x, int y) {
  const glm::ivec3 c = PixelAt(picture, x, y);
  return (0.299f * c.x + 0.587f * c.y + 0.114f * c.z) / 255.0f;
}

}  // namespace brimlo::testing
