#include "gl_fixture.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <string_view>

namespace brimlo::testing {

void UseOffscreenVideo() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

namespace {

// Keeps the GL loaders and the driver loaded until the process ends. When they are unloaded (at
// the latest on the way out) the driver's own allocations lose their owner, and LeakSanitizer,
// unable to name the unloaded code, reports them as leaks of ours.
void KeepGlDriversLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
        if (name.find("/dri/") != name.npos || name.find("libEGL") != name.npos ||
            name.find("libGL") != name.npos)
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace

bool GlAvailable() {
  static const bool available = [] {
    UseOffscreenVideo();
    engine::Application runtime;
    engine::WindowBackend::Options options;
    options.width = options.height = 64;
    options.hidden = true;
    const auto window = engine::WindowBackend::Open(runtime, options);
    KeepGlDriversLoaded();
    return window != nullptr;
  }();
  return available;
}

void GlFixture::OpenWindow(int width, int height, bool gles, engine::EdgeSmoothing smoothing) {
  UseOffscreenVideo();
  engine::WindowBackend::Options options = engine::WindowBackend::Options::Hidden(width, height, smoothing);
  options.gles = gles;
  window = engine::WindowBackend::Open(runtime, options);
  if (!window) GTEST_SKIP() << "no GL context can be made here";
  KeepGlDriversLoaded();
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
