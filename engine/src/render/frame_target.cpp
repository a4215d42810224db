/*
 * Routes the scene through up to two offscreen framebuffers on its way to the window. After
 * Resize, a frame calls BindScene, draws, then calls FinishScene with the same `keep`, and
 * ShowScene leaves the window's framebuffer bound for what goes on top. While HoldsScene is true,
 * a frame can go straight to ShowScene.
 */
#include "render/frame_target.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/platform/log.h"

namespace engine {

bool FrameTarget::Make(Buffers& buffers, int samples, bool withDepth) const {
  buffers.framebuffer = GlObject(GlObject::Kind::Framebuffer);
  buffers.colour = GlObject(GlObject::Kind::Renderbuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, buffers.framebuffer.Id());
  glBindRenderbuffer(GL_RENDERBUFFER, buffers.colour.Id());
  // Zero samples means ordinary single-sampled storage, so the same call serves the kept buffer.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width_, height_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers.colour.Id());
  if (withDepth) {
    buffers.depth = GlObject(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers.depth.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              buffers.depth.Id());
  }
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // Bound back before the result is looked at, so success and failure both leave the window's
  // framebuffer current.
  glBindFramebuffer(GL_FRAMEBUFFER, window_);
  if (status == GL_FRAMEBUFFER_COMPLETE) return true;
  log::Warning("No {} framebuffer for the scene (0x{:04x})", samples > 1 ? "multisampled" : "kept", status);
  buffers = {};
  return false;
}

void FrameTarget::Resize(GLuint window, int width, int height, int samples) {
  // Compares the samples asked for, not those obtained; otherwise a driver offering fewer would
  // have the buffers rebuilt on every call. The initial -1 lets the first call through.
  if (window == window_ && width == width_ && height == height_ && samples == requestedSamples_) return;
  window_ = window;
  width_ = width;
  height_ = height;
  requestedSamples_ = samples;
  holdsScene_ = false;
  multisampled_ = {};
  kept_ = {};
  GLint maximum = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maximum);
  // Asking for 8 where the driver has 4 gives 4; a result of 1 or 0 skips the multisampled
  // buffers.
  const int available = std::min(samples, static_cast<int>(maximum));
  const bool multisampling = available > 1 && Make(multisampled_, available, true);
  // The kept buffer needs depth only when the scene is drawn into it directly. With multisampling
  // it merely receives the resolved colour.
  if (!Make(kept_, 0, !multisampling)) {
    multisampled_ = {};
    log::Warning("Drawing the scene straight into the window, again every frame");
  } else if (available > 1 && !multisampling) {
    log::Warning("Drawing without multisampling");
  }
}

void FrameTarget::BindScene(bool keep) const {
  GLuint scene = window_;
  if (multisampled_.framebuffer)
    scene = multisampled_.framebuffer.Id();
  else if (keep && kept_.framebuffer)
    scene = kept_.framebuffer.Id();
  glBindFramebuffer(GL_FRAMEBUFFER, scene);
  glViewport(0, 0, width_, height_);
}

void FrameTarget::FinishScene(bool keep) {
  // Stays false when the kept buffer could not be made, even if keeping was asked for, so the
  // caller draws again next frame.
  holdsScene_ = keep && kept_.framebuffer;
  if (!multisampled_.framebuffer) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.framebuffer.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, holdsScene_ ? kept_.framebuffer.Id() : window_);
  // Copying from multisampled to single-sampled storage is what resolves the samples; source and
  // target must have the same size for it.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void FrameTarget::ShowScene() const {
  // If nothing is held, the scene already went into the window, and only the binding and viewport
  // remain to be set.
  if (holdsScene_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, kept_.framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, window_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, window_);
  glViewport(0, 0, width_, height_);
}

Bitmap FrameTarget::Read() const {
  Bitmap picture(width_, height_);
  if (picture.Empty()) return picture;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, window_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // OpenGL's rows run from the bottom.
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  std::vector<uint8_t> swap(row);
  // Swaps rows from both ends inwards: with a height of 5, rows 0 and 4, then 1 and 3, while the
  // middle row stays.
  for (int y = 0; y < height_ / 2; ++y) {
    uint8_t* a = picture.At(0, y);
    uint8_t* b = picture.At(0, height_ - 1 - y);
    std::memcpy(swap.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, swap.data(), row);
  }
  for (std::size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;
  return picture;
}

}  // namespace engine
