/*
 * Sends a frame's scene either to the window's framebuffer or to multisampled renderbuffers,
 * depending on whether sceneFramebuffer_ holds an object. Resize makes that choice and must come
 * first; BindScene then precedes the scene's drawing and Resolve follows it. Read looks only at
 * the window's framebuffer, so a multisampled scene shows up there after Resolve.
 */
#include "engine/render/frame_target.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/platform/log.h"

namespace engine {

void FrameTarget::Resize(GLuint window, int width, int height, int samples) {
  // Compares the requested count, not the granted one: with 8 asked and 4 granted, testing
  // samples_ would rebuild the buffers on every call.
  if (window == window_ && width == width_ && height == height_ && samples == requestedSamples_) return;
  window_ = window;
  width_ = width;
  height_ = height;
  requestedSamples_ = samples;
  GLint maximum = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maximum);
  samples_ = std::min(samples, static_cast<int>(maximum));
  sceneFramebuffer_.Reset();
  sceneColour_.Reset();
  sceneDepth_.Reset();
  if (samples_ <= 1) {
    samples_ = 0;
    return;
  }
  sceneFramebuffer_ = GlObject(GlObject::Kind::Framebuffer);
  sceneColour_ = GlObject(GlObject::Kind::Renderbuffer);
  sceneDepth_ = GlObject(GlObject::Kind::Renderbuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer_.Id());
  glBindRenderbuffer(GL_RENDERBUFFER, sceneColour_.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColour_.Id());
  glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH24_STENCIL8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_.Id());
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, window_);
  if (status == GL_FRAMEBUFFER_COMPLETE) return;
  log::Warning("No multisampled framebuffer (0x{:04x}); drawing without multisampling", status);
  // With this object empty, BindScene and Resolve fall back to the window. The request stays
  // remembered, so a refusal is not retried until an argument changes.
  sceneFramebuffer_.Reset();
  samples_ = 0;
}

void FrameTarget::BindScene() const {
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer_ ? sceneFramebuffer_.Id() : window_);
  glViewport(0, 0, width_, height_);
}

void FrameTarget::Resolve() const {
  if (sceneFramebuffer_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFramebuffer_.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, window_);
    // Source and target rectangles match in size, as a multisample resolve needs. Only colour is
    // copied, so the scene's depth does not reach the window.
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
  // Rows swap in pairs; with height 5, rows 0 and 4, then 1 and 3, while row 2 stays.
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
