/*
 * Passes a click on to onClick only while IsInteractable holds.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Click() {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
