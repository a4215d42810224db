#pragma once
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine {

// A control the player presses: a press and a release on it, through the topmost raycast target
// on its object or under it, raise `onClick`. A button that is not interactable, or not active and
// enabled, ignores presses; the graphic under it still keeps them from the objects behind.
class Button : public Component {
 public:
  bool interactable = true;
  Event<> onClick;

  bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
  // Clicks it from code, as a press and release would: nothing happens unless it is interactable.
  void Click();
};

}  // namespace engine
