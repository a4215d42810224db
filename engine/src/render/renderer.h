#pragma once
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/render/bitmap.h"
#include "engine/scene/frame_system.h"
#include "render/draw_stats.h"
#include "render/frame_target.h"
#include "render/gl.h"
#include "render/scene_light.h"

namespace engine {

class Runtime;
class SceneRenderer;
class UiRenderer;

// Draws a runtime's frame with OpenGL in the frame's draw phase: the 3D scene (SceneRenderer),
// then the user interface over it (UiRenderer), into the window's framebuffer (FrameTarget,
// through multisampled buffers when asked for). A scene that stays the same is kept and copied
// instead of drawn again. Only the window backend makes one, with its GL context
// current; it joins the runtime's frame while it lives.
class Renderer : public FrameSystem {
 public:
  // What the renderer holds that it makes again on demand, counted.
  struct Caches {
    std::size_t models = 0;  // meshes made from the library
    std::size_t decals = 0;  // decals painted
    std::size_t sprites = 0;
    std::size_t texts = 0;
    std::size_t rawImageTextures = 0;
  };

  struct Options {
    // Multisampling of the scene; 0 for none.
    int samples = 0;
    // The window's framebuffer, which the frame ends up in.
    GLuint windowFramebuffer = 0;
  };

  Renderer(Runtime& runtime, GlFlavour flavour, Options options);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Whether the shaders built and the buffers could be made; a renderer that is not ready draws
  // nothing.
  bool Ready() const;

  void Draw() override;
  // Drops what is kept of the last scene, its picture and its shadow map: the next Draw draws all
  // of it again, as after a change.
  void ForgetScene();
  // A window in the background draws nothing.
  void SetVisible(bool visible) { visible_ = visible; }
  // A run that keeps only some frames' pictures (a screenshot run) leaves the others undrawn: the
  // frames still run, only the drawing waits until a picture is wanted.
  void SetSkipping(bool skipping) { skipping_ = skipping; }
  // Hands each drawn frame to `present` (the window's swap) only at the start of the next Draw,
  // after the next frame's update: a software renderer rasterises a frame on its own threads while
  // the game steps the next one, instead of the two waiting on each other. Without a presenter the
  // caller presents each frame itself.
  void SetPresenter(std::function<void()> present) { present_ = std::move(present); }
  // Presents the frame drawn last if it has not been yet (at the end of a run).
  void PresentPending();
  // The last frame as drawn, rows from the top; call it before the window presents the frame.
  Bitmap ReadPixels() const { return target_.Read(); }
  const DrawStats& Stats() const { return stats_; }
  // The textures the user interface holds for raw images.
  std::size_t RawImageTextures() const;
  // Frees what the next frame can make again and does not need, the memory running short: what
  // the last frame drew is made again as the next one draws it, the same picture.
  void ReleaseUnused();
  Caches Held() const;
  SceneLight& Light();

 private:
  Runtime& runtime_;
  Options options_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> ui_;
  FrameTarget target_;
  DrawStats stats_;
  bool visible_ = true;
  bool skipping_ = false;
  bool sceneWarmedUp_ = false;
  std::function<void()> present_;
  bool presentPending_ = false;
  int errorReports_ = 0;
};

}  // namespace engine
