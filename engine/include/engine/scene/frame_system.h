#pragma once

namespace engine {

class SceneObject;

// An engine piece that takes part in the frame beside the components: physics after the fixed
// steps, pointer picking before the per-frame steps, drawing at the end.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void FixedStep(double /*dt*/) {}
  virtual void PointerEvents() {}
  virtual void Draw() {}
  virtual void ObjectDestroyed(SceneObject& /*object*/) {}
};

}  // namespace engine
