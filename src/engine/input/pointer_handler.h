#pragma once

namespace engine {

// Implemented by components that want the pointer's events on their object's colliders (mixed into
// a Component). PointerInput calls them before the per-frame steps.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
  // The pointer was pressed over the object.
  virtual void OnPointerDown() {}
  // The object came under the pointer, or went from under it; pressed or not.
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  // The pointer was released over the object, wherever it was pressed.
  virtual void OnPointerUp() {}
};

}  // namespace engine
