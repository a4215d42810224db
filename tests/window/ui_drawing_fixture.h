#pragma once
#include <glm/glm.hpp>

#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "gl_fixture.h"

namespace brimlo::testing {

// Canvases on a 200 x 200 window with no camera: one canvas unit is one pixel, y downwards.
class UiDrawing : public GlFixture {
 protected:
  void SetUp() override { OpenWindow(200, 200, Gles()); }
  // Whether the window draws with OpenGL ES rather than desktop OpenGL.
  virtual bool Gles() const { return false; }

  engine::Canvas& MakeCanvas(int sortingOrder = 0) {
    auto& canvas = runtime.CreateObject("canvas").AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
  }
  // An element `size` across with its top-left corner at `at`.
  engine::UiRect& Rect(engine::SceneObject& parent, glm::vec2 at, glm::vec2 size) {
    engine::SceneObject& object = runtime.CreateObject("element", &parent);
    auto& rect = object.AddComponent<engine::UiRect>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
  }
  engine::Image& MakeImage(engine::SceneObject& parent, glm::vec2 at, glm::vec2 size, engine::Color colour,
                           const char* sprite = "white") {
    auto& image = Rect(parent, at, size).Object().AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = colour;
    return image;
  }
  static bool IsRed(glm::ivec3 c) { return c.x > 200 && c.y < 40 && c.z < 40; }
};

}  // namespace brimlo::testing
