/*
 * Fits a canvas to the screen: it centres the transform, scales it by the scaler's factor and has
 * the child rects lay themselves out again. The screen size and factor used are stored, so
 * FitToScreen repeats the work only when one of them changes and Size agrees with the last layout.
 * The canvas takes part in UI input only while it is enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_rect.h"
#include "ui/ui_input.h"

namespace engine {

float Canvas::ScaleFactor() const {
  const auto* scaler = Object().GetComponent<CanvasScaler>();
  return scaler ? scaler->ScaleFactor() : 1.0f;
}

glm::vec2 Canvas::Size() const {
  // A 1920 x 1080 screen at factor 1.5 measures 1280 x 720 units.
  if (fitted_) return fittedScreen_ / fittedScale_;
  return ScreenSize() / ScaleFactor();
}

void Canvas::UpdateLayout() {
  // Stored before the children are laid out, so a Size call made during Relayout gives the new
  // values.
  fitted_ = true;
  fittedScreen_ = ScreenSize();
  fittedScale_ = ScaleFactor();
  // Unchanged values are left alone: a transform that changes counts as moved for the physics.
  Transform& transform = GetTransform();
  const glm::vec3 centre(fittedScreen_ * 0.5f, 0.0f);
  const glm::quat upright(1, 0, 0, 0);
  if (transform.Position() != centre || transform.Rotation() != upright)
    transform.SetPositionAndRotation(centre, upright);
  const glm::vec3 scale(fittedScale_, fittedScale_, 1.0f);
  if (transform.LocalScale() != scale) transform.SetLocalScale(scale);
  for (SceneObject* child : Object().Children())
    if (auto* rect = child->GetComponent<UiRect>()) rect->Relayout();
}

void Canvas::FitToScreen() {
  if (!fitted_ || ScreenSize() != fittedScreen_ || ScaleFactor() != fittedScale_) UpdateLayout();
}

void Canvas::Awake() {
  GetRuntime().Module<UiInput>();
  // Done before OnEnable, so the canvas has its layout when it joins the input.
  UpdateLayout();
}

void Canvas::OnEnable() {
  GetRuntime().Module<UiInput>().Join(*this);
}

void Canvas::OnDisable() {
  GetRuntime().Module<UiInput>().Leave(*this);
}

glm::vec2 Canvas::ScreenSize() const {
  const Screen& screen = GetRuntime().Module<Screen>();
  return glm::vec2(screen.Width(), screen.Height());
}

}  // namespace engine
