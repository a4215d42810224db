#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/input/pointer_handler.h"
#include "engine/scene/frame_system.h"
#include "engine/scene/ref.h"

namespace engine {

class Button;
class Canvas;
class Graphic;
class PointerInput;
class Runtime;
class SceneObject;

// Brings the pointer to the user interface (a module, made by the first canvas that wakes). It
// claims for the canvases every screen point that lies on a raycast target, so a press there never
// reaches the 3D objects behind. In the pointer phase, after the pointer took the frame's events,
// it fits the canvases to the screen, presses the button under a press and clicks it when the
// release comes over the same button. A press and release within one frame count at the pointer's
// final position. Elements with IPointerHandler components get their events as 3D objects do: the
// nearest such element on the topmost raycast target's object or above it is the one under the
// pointer.
class UiInput : public FrameSystem {
 public:
  explicit UiInput(Runtime& runtime);
  ~UiInput() override;
  UiInput(const UiInput&) = delete;
  UiInput& operator=(const UiInput&) = delete;

  // The topmost raycast target at a screen point over all canvases, or null.
  Graphic* RaycastTarget(glm::vec2 screenPoint) const;
  // Whether any raycast target lies at a screen point; cheaper than RaycastTarget, as the canvases
  // are asked in no particular order.
  bool Covers(glm::vec2 screenPoint) const;
  // The nearest active and enabled button on the topmost raycast target's object or above it.
  Button* ButtonAt(glm::vec2 screenPoint) const;
  // The nearest object with an active and enabled IPointerHandler on the topmost raycast target's
  // object or above it, or null.
  SceneObject* HandlerAt(glm::vec2 screenPoint) const;

  void PointerEvents() override;

 private:
  friend class Canvas;
  // Canvases join while they are active and enabled.
  void Join(Canvas& canvas);
  void Leave(Canvas& canvas);

  void Press(glm::vec2 at);
  void Release(glm::vec2 at);

  Runtime& runtime_;
  PointerInput& pointer_;
  int blockerId_ = 0;
  Ref<Button> pressed_;
  PointerHover hover_;
  std::vector<Canvas*> canvases_;
};

}  // namespace engine
