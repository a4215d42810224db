#pragma once
#include "engine/scene/ref.h"

namespace engine {

class SceneObject;

// Implemented by components that want the pointer's events on their object (mixed into a
// Component): on a 3D object through its colliders (PointerInput), on a user-interface element
// through its raycast targets (UiInput). Both call them before the per-frame steps.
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

using PointerEventCall = void (IPointerHandler::*)();

// Calls the event on every active and enabled handler of the object (none when it is null); a
// failing handler is logged and the others still get it.
void SendPointerEvent(SceneObject* object, PointerEventCall event);
// Whether the object carries an active and enabled handler.
bool HasPointerHandler(const SceneObject& object);

// Which object is under the pointer: a change sends OnPointerExit to the one it left, then
// OnPointerEnter to the new one. Forgets an object that is destroyed.
class PointerHover {
 public:
  void MoveTo(SceneObject* object);
  SceneObject* Current() const { return hovered_.Get(); }

 private:
  Ref<SceneObject> hovered_;
};

}  // namespace engine
