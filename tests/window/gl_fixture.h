#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/scene/application.h"
#include "platform/window_backend.h"
#include "render/renderer.h"

namespace brimlo::testing {

// SDL draws offscreen (EGL) in these tests, so they need no display, and the games they start play
// to SDL's silent sound card (the machine's may be missing or busy); set before SDL starts.
void UseOffscreenVideo();

// Whether this machine can make a GL context at all (tried once, offscreen).
bool GlAvailable();

// A runtime with a hidden window of that size and its renderer; the test is skipped when no GL
// context can be made on the machine.
class GlFixture : public ::testing::Test {
 protected:
  void OpenWindow(int width, int height, bool gles = false,
                  engine::EdgeSmoothing smoothing = engine::EdgeSmoothing::Off);
  // Runs one frame of the runtime, which draws, and returns the picture.
  engine::Bitmap DrawFrame();

  engine::Application runtime;
  std::unique_ptr<engine::WindowBackend> window;
};

// The colour of a pixel as 0 to 255 values.
glm::ivec3 PixelAt(const engine::Bitmap& picture, int x, int y);
float Brightness(const engine::Bitmap& picture, int x, int y);

}  // namespace brimlo::testing
