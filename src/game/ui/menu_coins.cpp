#include "game/ui/menu_coins.h"

#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "engine/ui/text_label.h"
#include "game/tools/tools.h"

namespace brimlo {

MenuCoins* MenuCoins::Find(engine::Runtime& runtime) {
  auto* menu = runtime.FindObjectOfType<MenuCoins>(true);
  if (!menu) engine::log::Warning("No main menu in the scene; coins are counted without their burst");
  return menu;
}

void MenuCoins::EarnCoins(engine::Runtime& runtime, const engine::Ref<engine::TextLabel>& txt, int32_t before,
                          int32_t after, glm::vec2 parent, glm::vec3 target) {
  if (MenuCoins* menu = Find(runtime)) {
    menu->OnEffectEarnCoin(txt, before, after, parent, target, {}, {});
    return;
  }
  // The label must not stay on the old amount for want of the effect that counts it up.
  if (engine::TextLabel* label = txt.Get()) label->SetText(Torvik::Tools::Tools::FormatNum(after));
}

}  // namespace brimlo
