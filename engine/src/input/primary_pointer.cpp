#include "engine/input/primary_pointer.h"

namespace engine {

void PrimaryPointer::BeginFrame() {
  pressed_ = false;
  released_ = false;
}

bool PrimaryPointer::Apply(const PointerEvent& event) {
  switch (event.kind) {
    case PointerEvent::Kind::Press:
      if (down_) return false;
      down_ = true;
      pressed_ = true;
      holder_ = event.pointerId;
      break;
    case PointerEvent::Kind::Move:
      // Held: only the holder moves it. Free: only the mouse hovers; fingers only move while down.
      if (down_ ? event.pointerId != holder_ : event.pointerId != PointerEvent::kMouse) return false;
      break;
    case PointerEvent::Kind::Release:
      if (!down_ || event.pointerId != holder_) return false;
      down_ = false;
      released_ = true;
      break;
  }
  position_ = event.position;
  known_ = true;
  return true;
}

}  // namespace engine
