#include "render/renderer.h"

#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/runtime.h"
#include "render/scene_renderer.h"
#include "render/ui_renderer.h"

namespace engine {

Renderer::Renderer(Runtime& runtime, GlFlavour flavour, Options options)
    : runtime_(runtime),
      options_(options),
      scene_(std::make_unique<SceneRenderer>(runtime, flavour)),
      ui_(std::make_unique<UiRenderer>(runtime, flavour)) {
  if (!Ready()) log::Error("The renderer could not be set up; nothing is drawn");
  runtime_.AddSystem(*this);
}

Renderer::~Renderer() {
  runtime_.RemoveSystem(*this);
}

bool Renderer::Ready() const {
  return scene_->Ready() && ui_->Ready();
}

std::size_t Renderer::RawImageTextures() const {
  return ui_->RawImageTextures();
}

void Renderer::ReleaseUnused() {
  scene_->ReleaseUnused();
  ui_->ReleaseUnused();
}

Renderer::Caches Renderer::Held() const {
  return {scene_->MadeModels(), scene_->PaintedDecals(), ui_->PaintedSprites(), ui_->RenderedTexts(),
          ui_->RawImageTextures()};
}

SceneLight& Renderer::Light() {
  return scene_->light;
}

void Renderer::ForgetScene() {
  scene_->Forget();
}

void Renderer::PresentPending() {
  if (!presentPending_) return;
  presentPending_ = false;
  present_();
}

void Renderer::Draw() {
  if (!Ready() || !visible_ || skipping_) return;
  PresentPending();
  const Screen& screen = runtime_.Module<Screen>();
  const int width = screen.Width(), height = screen.Height();
  target_.Resize(options_.windowFramebuffer, width, height, options_.samples);
  stats_ = {};
  if (!sceneWarmedUp_) {
    // Both places a scene is drawn into, each with formats of its own.
    for (const bool keep : {false, true}) scene_->WarmUp([this, keep] { target_.BindScene(keep); });
    sceneWarmedUp_ = true;
  }
  // Items at rest under a still camera make the same scene frame after frame: the first such frame
  // is drawn for keeping and copied from then on, and only the user interface over it is drawn
  // anew. While the scene changes, keeping it would only cost a copy a frame.
  const bool changed = scene_->Prepare(width, height, stats_);
  if (changed || !target_.HoldsScene()) {
    const bool keep = !changed;
    target_.BindScene(keep);
    scene_->Draw(
        width, height, [this, keep] { target_.BindScene(keep); }, stats_);
    target_.FinishScene(keep);
  }
  target_.ShowScene();
  ui_->Draw(width, height, stats_);
  // A driver that keeps failing is reported a few times, not every frame.
  if (errorReports_ < 5 && LogGlErrors("drawing a frame")) ++errorReports_;
  if (present_) {
    // Starts the drawing now rather than at the swap.
    glFlush();
    presentPending_ = true;
  }
}

}  // namespace engine
