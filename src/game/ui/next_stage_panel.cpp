/*
 * Decides between going on and visiting the menu with one test, Stay, which places the buttons in
 * Init and picks the route in OnNext. Init also hands the level's stars to the menu, so they are
 * there whichever way the player leaves.
 */
#include "game/ui/next_stage_panel.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/text_label.h"
#include "game/core/data_controller.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/ui/main_menu_controller.h"

namespace brimlo {

bool NextStagePanel::Stay() const {
  const DataController& data = DataController::Instance(GetRuntime());
  // Both parts must hold: level 7 with 400 stars stays, while level 10, or 1000 stars at any
  // level, goes to the menu.
  return data.Level() % kLevelChestEvery != 0 && data.Star() < kStarChestSize;
}

void NextStagePanel::Init() {
  PanelController::Init();
  // The level index has already moved on, so it is the number of the level just won.
  if (txtLevel) txtLevel->SetText(fmt::format("Level {}", DataController::Instance(GetRuntime()).Level()));
  const bool stay = Stay();
  if (btnHome) btnHome->SetActive(stay);
  if (btnNext) {
    engine::Transform& next = btnNext->GetTransform();
    // Only x changes between 220 and 0; the height set in the scene is kept.
    next.SetLocalPosition({stay ? kNextBesideHome : 0.0f, next.LocalPosition().y, 0.0f});
  }
  MainMenuController::Instance(GetRuntime())
      .SetStarClaimToChest(GameplayController::Instance(GetRuntime()).currentStarBonus);
}

void NextStagePanel::OnNext() {
  if (Stay()) {
    MainMenuController::Instance(GetRuntime()).OnRetry();
    return;
  }
  GameplayController::Instance(GetRuntime()).OnMainMenu();
  OnClose();
}

}  // namespace brimlo
