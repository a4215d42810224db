/*
 * Shows the progress toward a chest and opens its panel. Init reads the player record, works out
 * the text and the bar, then lets Ready decide the button, the sprites and the animation. OnOpen
 * only hands over the kind of chest; the panel does the rest. As nothing is cached, a change to
 * the record shows only after another Init.
 */
#include "game/ui/chest_btn.h"

#include <fmt/format.h>

#include "engine/platform/log.h"
#include "engine/ui/animation_player.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/core/data_controller.h"
#include "game/ui/chest_panel.h"
#include "game/ui/main_menu_controller.h"

namespace brimlo {
namespace {

void ShowSprite(const engine::Ref<engine::Image>& image, const std::vector<std::string>& sprites,
                bool ready) {
  const std::size_t entry = ready ? 0 : 1;
  // A list too short for the entry leaves the sprite as it was.
  if (engine::Image* shown = image.Get(); shown && entry < sprites.size()) shown->sprite = sprites[entry];
}

}  // namespace

bool ChestBtn::Ready() const {
  const PlayerData& player = DataController::Instance(GetRuntime()).GetPlayerData();
  // The level chest goes by wins since it was last opened, not by the level number: 5 wins make it
  // ready.
  return isLevelChest ? player.winCount > kLevelsPerChest - 1 : player.star >= kStarsPerChest;
}

void ChestBtn::Init() {
  const PlayerData& player = DataController::Instance(GetRuntime()).GetPlayerData();
  std::string amount;
  float fill = 0;
  if (isLevelChest) {
    const int32_t level = player.level;
    // The level just reached is the chest's last one: the bar stays full until it is opened.
    if (level % kLevelsPerChest == 0 && player.winCount == kLevelsPerChest) {
      amount = fmt::format("{}/{}", level, level);
      fill = 1;
    } else {
      // Integer division finds the next multiple of 5: level 7 gives 5 + 5 = 10, so "7/10" and a
      // bar of 0.4. Level 10 with its chest opened gives "10/15" and an empty bar.
      amount = fmt::format("{}/{}", level, level / kLevelsPerChest * kLevelsPerChest + kLevelsPerChest);
      fill = static_cast<float>(level % kLevelsPerChest) / kLevelsPerChest;
    }
  } else {
    amount = fmt::format("{}/{}", player.star, kStarsPerChest);
    // Without the cast, integer division would give 0 for 250 stars instead of 0.25.
    fill = static_cast<float>(player.star) / kStarsPerChest;
  }
  if (engine::TextLabel* label = txtAmount.Get()) label->SetText(amount);
  if (engine::Image* bar = prg.Get()) bar->fillAmount = fill;

  const bool ready = Ready();
  if (engine::Button* button = btn.Get()) button->interactable = ready;
  ShowSprite(prg, prgSprites, ready);
  ShowSprite(bg, bgSprites, ready);
  if (engine::AnimationPlayer* shake = anim.Get()) shake->SetEnabled(ready);
}

void ChestBtn::OnOpen() {
  auto* panel = dynamic_cast<ChestPanel*>(MainMenuController::Instance(GetRuntime()).chestPanel.Get());
  if (!panel) {
    engine::log::Warning("No chest panel in the scene; the chest stays shut");
    return;
  }
  // Set before Init, which picks the title and the reward range by it.
  panel->isLevelChest = isLevelChest;
  // Shown directly: outside the queue, yet with `force` as it was, so closing releases the queue.
  panel->Init();
}

}  // namespace brimlo
