#pragma once
#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

// How the window backend draws a canvas: over everything, or at the main camera's plane so that it
// mixes with the scene (the in-house ad views switch the menu to that while they show).
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// The root of a user interface: put it on an object without a parent. It covers the whole screen;
// its elements (UiRect) are laid out in canvas units, which a CanvasScaler on the same object turns
// into screen pixels (without one a unit is a pixel). Its transform is kept at the screen's centre
// with the scale as its own, so the world of a canvas is the screen in pixels, y downwards.
// Canvases draw in `sortingOrder`, then in the order they were made; later ones cover earlier ones.
class Canvas : public Component {
 public:
  int sortingOrder = 0;
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;

  // Screen pixels per canvas unit.
  float ScaleFactor() const;
  // The screen in canvas units, as last laid out.
  glm::vec2 Size() const;

  // Fits the canvas to the screen and keeps the anchored positions of everything on it.
  void UpdateLayout();
  // The same, only if the screen's size or the scale changed since the last layout; the user
  // interface does this once a frame before the pointer reaches it.
  void FitToScreen();

 protected:
  // Joins the user interface to the pointer and lays the canvas out.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec2 ScreenSize() const;

  bool fitted_ = false;
  glm::vec2 fittedScreen_{0.0f};
  float fittedScale_ = 1;
};

}  // namespace engine
