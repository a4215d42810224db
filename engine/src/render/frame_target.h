#pragma once
#include "engine/render/bitmap.h"
#include "render/gl.h"

namespace engine {

// Where a frame is drawn. A scene that is to be kept goes into a colour buffer of its own, so that
// the frames after it in which nothing of the scene changed copy it instead of drawing it again;
// any other goes straight into the window's framebuffer. With multisampling, the scene is drawn
// into multisampled buffers first and resolved into either. The user interface is then drawn over
// it in the window's framebuffer.
class FrameTarget {
 public:
  // `window` is the window's framebuffer (0 for the default one). Makes the buffers for that size,
  // multisampled when `samples` is above 1 (fewer if the driver has fewer). Should the driver
  // refuse, the scene is drawn without multisampling, or else straight into the window's
  // framebuffer and drawn again every frame.
  void Resize(GLuint window, int width, int height, int samples);

  // Whether the kept buffer holds the last scene drawn, at this size.
  bool HoldsScene() const { return holdsScene_; }
  // The scene's framebuffer, with its viewport; `keep` draws the scene for keeping.
  void BindScene(bool keep) const;
  // Resolves a multisampled scene into where it goes.
  void FinishScene(bool keep);
  // Copies the kept scene into the window's framebuffer, if the scene is there, and binds that.
  void ShowScene() const;
  // The window framebuffer's pixels, rows from the top, alpha forced opaque: read them before the
  // frame is presented, after which the back buffer's content is undefined.
  Bitmap Read() const;

 private:
  // A framebuffer with a colour buffer and, if asked for, a depth buffer.
  struct Buffers {
    GlObject framebuffer;
    GlObject colour;
    GlObject depth;
  };
  // Makes `buffers` for the current size; false, with them released, if the driver refuses.
  bool Make(Buffers& buffers, int samples, bool withDepth) const;

  GLuint window_ = 0;
  Buffers multisampled_;
  Buffers kept_;
  int width_ = 0;
  int height_ = 0;
  int requestedSamples_ = -1;
  bool holdsScene_ = false;
};

}  // namespace engine
