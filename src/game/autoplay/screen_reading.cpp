/*
 * Looks up objects, buttons and numbers on the screen by walking the scene's tree and reading
 * label text. ShownButton and Shown both find the screen's object first, search below it with
 * FindInChildren, and take a missing object as not shown.
 */
#include "game/autoplay/screen_reading.h"

#include <cctype>

#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_label.h"

namespace brimlo::ScreenReading {

// The search goes depth first, so a match deep under an earlier child wins over a later direct
// child; root itself is not tested.
engine::SceneObject* FindInChildren(engine::SceneObject& root, std::string_view name) {
  for (engine::SceneObject* child : root.Children()) {
    if (child->Name() == name) return child;
    if (engine::SceneObject* found = FindInChildren(*child, name)) return found;
  }
  return nullptr;
}

engine::Button* ShownButton(const engine::Runtime& runtime, std::string_view screen,
                            std::string_view button) {
  engine::SceneObject* root = runtime.FindObject(screen);
  if (!root) return nullptr;
  auto* found = FindInChildren(*root, button);
  auto* pressable = found ? found->GetComponent<engine::Button>() : nullptr;
  return pressable && pressable->IsInteractable() ? pressable : nullptr;
}

std::string PlaceOf(const engine::Button& button) {
  const engine::SceneObject* screen = &button.Object();
  // Climbs until the parent carries a Canvas or is itself the topmost object.
  while (screen->Parent() && screen->Parent()->Parent() && !screen->Parent()->GetComponent<engine::Canvas>())
    screen = screen->Parent();
  return screen->Name() + "/" + button.Object().Name();
}

bool Shown(const engine::Runtime& runtime, std::string_view screen, std::string_view object) {
  engine::SceneObject* root = runtime.FindObject(screen);
  engine::SceneObject* found = root ? FindInChildren(*root, object) : nullptr;
  return found && found->ActiveInHierarchy();
}

std::optional<int> NumberShown(const engine::TextLabel& label) {
  std::optional<int> number;
  // For "+1,234 left" the plus is skipped, the comma passed over, and the space ends the number at
  // 1234.
  for (const char c : label.Text()) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      number = number.value_or(0) * 10 + (c - '0');
    } else if (number && c != ',') {
      break;
    }
  }
  return number;
}

}  // namespace brimlo::ScreenReading
