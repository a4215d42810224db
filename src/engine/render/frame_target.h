#pragma once
#include "engine/render/bitmap.h"
#include "engine/render/gl.h"

namespace engine {

// Where a frame is drawn: straight into the window's framebuffer, or, with multisampling, into a
// multisampled colour and depth buffer that is then resolved into the window's framebuffer, over
// which the user interface is drawn.
class FrameTarget {
 public:
  // `window` is the window's framebuffer (0 for the default one). Makes the multisampled buffers
  // for that size when `samples` is above 1 (fewer if the driver has fewer); without them, should
  // the driver refuse, the scene is drawn straight into the window's framebuffer.
  void Resize(GLuint window, int width, int height, int samples);

  // The scene's framebuffer, with its viewport.
  void BindScene() const;
  // Resolves the scene into the window's framebuffer, if it was drawn elsewhere, and binds that.
  void Resolve() const;
  // The window framebuffer's pixels, rows from the top, alpha forced opaque: read them before the
  // frame is presented, after which the back buffer's content is undefined.
  Bitmap Read() const;

 private:
  GLuint window_ = 0;
  GlObject sceneFramebuffer_;
  GlObject sceneColour_;
  GlObject sceneDepth_;
  int width_ = 0;
  int height_ = 0;
  int samples_ = 0;
  int requestedSamples_ = -1;
};

}  // namespace engine
