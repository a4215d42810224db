#pragma once
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "game/tools/call_site.h"

namespace engine {
class Button;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace brimlo {

class PanelController;

// The small steps that screens take on the pieces they were wired to when they were built. A
// reference that was never wired (or whose object is gone) is passed over, so a screen with a piece
// missing still plays; a debug build also logs a warning, once for each call site (and each entry
// of a list), naming the step, the kind of piece and the site, so that a missing wire shows at once.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown, CallSite where = CallSite::Here());
void ShowAll(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown,
             CallSite where = CallSite::Here());
void SetText(const engine::Ref<engine::TextLabel>& label, std::string text,
             CallSite where = CallSite::Here());
void SetPressable(const engine::Ref<engine::Button>& button, bool pressable,
                  CallSite where = CallSite::Here());
void Open(const engine::Ref<PanelController>& panel, CallSite where = CallSite::Here());
void Close(const engine::Ref<PanelController>& panel, CallSite where = CallSite::Here());

}  // namespace brimlo
