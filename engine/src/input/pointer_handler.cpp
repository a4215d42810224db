/*
 * Delivers pointer events to those components of an object that are active and handle them, each
 * call wrapped in Guarded. PointerHover remembers the object under the pointer and, when it
 * changes, sends exit to the old one before enter to the new.
 */
#include "engine/input/pointer_handler.h"

#include <memory>
#include <vector>

#include "engine/scene/guarded.h"
#include "engine/scene/scene_object.h"

namespace engine {

void SendPointerEvent(SceneObject* object, PointerEventCall event) {
  if (!object) return;
  // Handlers may add components or switch objects off while this runs.
  std::vector<std::weak_ptr<Component>> receivers(object->Components().begin(), object->Components().end());
  for (const auto& weak : receivers) {
    // A component destroyed or switched off by an earlier handler is passed over.
    const auto component = weak.lock();
    if (!component || !component->IsActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<IPointerHandler*>(component.get()))
      Guarded("A pointer event", object->Name(), [&] { (handler->*event)(); });
  }
}

bool HasPointerHandler(const SceneObject& object) {
  for (const auto& component : object.Components())
    if (component->IsActiveAndEnabled() && dynamic_cast<const IPointerHandler*>(component.get())) return true;
  return false;
}

void PointerHover::MoveTo(SceneObject* object) {
  SceneObject* previous = hovered_.Get();
  // PointerInput calls this every frame, so staying on one object must send nothing.
  if (object == previous) return;
  hovered_ = object ? object->GetRef() : Ref<SceneObject>();
  SendPointerEvent(previous, &IPointerHandler::OnPointerExit);
  SendPointerEvent(object, &IPointerHandler::OnPointerEnter);
}

}  // namespace engine
