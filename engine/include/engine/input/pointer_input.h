#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/pointer_handler.h"
#include "engine/input/primary_pointer.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/frame_system.h"
#include "engine/scene/ref.h"

namespace engine {

class PhysicsWorld;
class Runtime;
class SceneObject;

// The pointer of the game (a module: `runtime.Module<PointerInput>()`). Backends and tests inject
// raw events; they queue and take effect together in the pointer phase of the next frame, before
// the per-frame steps, which then read the state below.
//
// In the same phase it sends the object pointer events: for each press and release, and once more
// for where the pointer ends the frame, the blockers (the user interface) are asked first whether
// they claim the point; if none does, a ray from the main camera through the point picks the
// nearest collider on a pickable layer. The picked object's IPointerHandler components get
// OnPointerDown on a press, OnPointerUp on a release, and OnPointerEnter / OnPointerExit whenever the
// object under the pointer changes, every frame while the pointer's position is known.
class PointerInput : public FrameSystem {
 public:
  // Answers whether the user interface takes a screen point, keeping it from the 3D objects.
  using Blocker = std::function<bool(glm::vec2 screenPoint)>;

  explicit PointerInput(Runtime& runtime);

  void InjectPress(glm::vec2 position, int pointerId = PointerEvent::kMouse);
  void InjectMove(glm::vec2 position, int pointerId = PointerEvent::kMouse);
  void InjectRelease(glm::vec2 position, int pointerId = PointerEvent::kMouse);

  // Screen pixels, origin top-left, y down.
  glm::vec2 Position() const { return pointer_.Position(); }
  bool IsDown() const { return pointer_.IsDown(); }
  // Whether the pointer has been anywhere yet (a press or a mouse move).
  bool Known() const { return pointer_.Known(); }
  // Both are true in a frame that saw a press and a release; they hold until the next frame's
  // pointer phase.
  bool PressedThisFrame() const { return pointer_.PressedThisFrame(); }
  bool ReleasedThisFrame() const { return pointer_.ReleasedThisFrame(); }

  // Returns an id for RemoveBlocker.
  int AddBlocker(Blocker blocker);
  void RemoveBlocker(int id);

  // The layers the pointer picks: all but layer 2 unless set; layer 2 is never picked.
  uint32_t PickMask() const { return pickMask_; }
  void SetPickMask(uint32_t mask) { pickMask_ = mask & ~layers::Bit(layers::kIgnoreRaycast); }

  void PointerEvents() override;

  // The object a press at this screen point reaches: the nearest collider on the pick layers
  // along the main camera's ray, none where a blocker (a button, a panel) covers the point.
  SceneObject* Pick(glm::vec2 screenPoint);
  // The two halves of Pick: whether a blocker covers the point, and the nearest collider along the
  // main camera's ray through it whatever covers it.
  bool Covered(glm::vec2 screenPoint);
  SceneObject* PickBehindCover(glm::vec2 screenPoint);

 private:
  Runtime& runtime_;
  PhysicsWorld& physics_;
  PrimaryPointer pointer_;
  std::vector<PointerEvent> queued_;
  std::vector<std::pair<int, Blocker>> blockers_;
  int nextBlockerId_ = 1;
  uint32_t pickMask_ = layers::kAll & ~layers::Bit(layers::kIgnoreRaycast);
  PointerHover hover_;
};

}  // namespace engine
