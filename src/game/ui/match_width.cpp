/*
 * Sets the camera's orthographic size afresh on every Update from the current screen size, so a
 * resized or rotated screen is followed without any event. Without a camera in Awake, Update does
 * nothing.
 */
#include "game/ui/match_width.h"

#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"

namespace brimlo {

float MatchWidth::OrthographicSizeFor(float sceneWidth, int screenWidth, int screenHeight) {
  // Width 10 on a 1080 by 1920 screen gives 10 / 1080 * 0.5 * 1920, about 8.89.
  return sceneWidth / static_cast<float>(screenWidth) * 0.5f * static_cast<float>(screenHeight);
}

void MatchWidth::Awake() {
  _camera = engine::RefTo(Object().GetComponent<engine::Camera>());
  if (!_camera) engine::log::Warning("{} fits the width of no camera: it has none", Object().Name());
}

void MatchWidth::Update() {
  engine::Camera* camera = _camera.Get();
  if (!camera) return;
  const auto& screen = GetRuntime().Module<engine::Screen>();
  camera->orthographicSize = OrthographicSizeFor(sceneWidth, screen.Width(), screen.Height());
}

}  // namespace brimlo
