#include "ui/ui_input.h"

#include "engine/input/pointer_input.h"
#include "engine/scene/guarded.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "ui/ui_draw_order.h"

namespace engine {

UiInput::UiInput(Runtime& runtime) : runtime_(runtime), pointer_(runtime.Module<PointerInput>()) {
  // The pointer module exists before this one, so its pointer phase runs first in every frame.
  blockerId_ = pointer_.AddBlocker([this](glm::vec2 p) { return Covers(p); });
}

UiInput::~UiInput() {
  pointer_.RemoveBlocker(blockerId_);
}

Graphic* UiInput::RaycastTarget(glm::vec2 screenPoint) const {
  const std::vector<Canvas*> canvases = CanvasesInDrawOrder(runtime_);
  // Topmost first. (Reverse iterators: clang 14 rejects std::views::reverse over libstdc++ 12.)
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    Canvas* canvas = *c;
    // The pointer asks before this frame's layout pass; a screen that changed size counts already.
    canvas->FitToScreen();
    const std::vector<Graphic*> graphics = GraphicsInDrawOrder(*canvas);
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
      if ((*g)->raycastTarget && (*g)->Contains(screenPoint)) return *g;
  }
  return nullptr;
}

bool UiInput::Covers(glm::vec2 screenPoint) const {
  // The joined canvases are the active and enabled ones, the same that RaycastTarget sorts.
  for (Canvas* canvas : canvases_) {
    if (canvas->Object().DestroyPending()) continue;
    canvas->FitToScreen();
    for (const Graphic* graphic : GraphicsInDrawOrder(*canvas))
      if (graphic->raycastTarget && graphic->Contains(screenPoint)) return true;
  }
  return false;
}

Button* UiInput::ButtonAt(glm::vec2 screenPoint) const {
  const Graphic* target = RaycastTarget(screenPoint);
  for (SceneObject* o = target ? &target->Object() : nullptr; o; o = o->Parent())
    for (Button* button : o->GetComponents<Button>())
      if (button->IsActiveAndEnabled()) return button;
  return nullptr;
}

SceneObject* UiInput::HandlerAt(glm::vec2 screenPoint) const {
  const Graphic* target = RaycastTarget(screenPoint);
  for (SceneObject* o = target ? &target->Object() : nullptr; o; o = o->Parent())
    if (HasPointerHandler(*o)) return o;
  return nullptr;
}

void UiInput::Join(Canvas& canvas) {
  canvases_.push_back(&canvas);
}

void UiInput::Leave(Canvas& canvas) {
  std::erase(canvases_, &canvas);
}

void UiInput::PointerEvents() {
  // Everything else keeps its layout as it changes (UiRect); only the screen changes behind it.
  for (std::size_t i = 0; i < canvases_.size(); ++i) canvases_[i]->FitToScreen();
  const bool pressed = pointer_.PressedThisFrame();
  const bool released = pointer_.ReleasedThisFrame();
  const glm::vec2 at = pointer_.Position();
  // Both in one frame: a tap if the pointer is up again, else the end of an earlier press first.
  const bool tap = pressed && released && !pointer_.IsDown();
  if (pointer_.Known()) hover_.MoveTo(HandlerAt(at));
  if (released && !tap) Release(at);
  if (pressed) Press(at);
  if (tap) Release(at);
}

void UiInput::Press(glm::vec2 at) {
  SendPointerEvent(HandlerAt(at), &IPointerHandler::OnPointerDown);
  Button* button = ButtonAt(at);
  pressed_ = button && button->IsInteractable() ? RefTo(button) : Ref<Button>();
}

void UiInput::Release(glm::vec2 at) {
  SendPointerEvent(HandlerAt(at), &IPointerHandler::OnPointerUp);
  Button* button = std::exchange(pressed_, {}).Get();
  if (!button || ButtonAt(at) != button) return;
  Guarded("A click", button->Object().Name(), [&] { button->Click(); });
}

}  // namespace engine
