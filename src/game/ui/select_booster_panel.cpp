/*
 * Fills the panel from the player's progress and resets what the last visit left behind, then
 * passes Play on to the menu controller. The play button is the guard between the two: OnPlay
 * switches it off and the next Init switches it on.
 */
#include "game/ui/select_booster_panel.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"
#include "game/core/data_controller.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/ui/main_menu_controller.h"

namespace brimlo {
namespace {
constexpr int kUfoMeterSize = 3;
}  // namespace

void SelectBoosterPanel::Init() {
  PanelController::Init();
  if (rt) rt->SetSizeDelta({kWidth, kHeight});
  if (ufoRush) ufoRush->SetActive(false);
  const DataController& data = DataController::Instance(GetRuntime());
  // The level index counts from zero, so index 4 reads "Level 5".
  if (txtLevel) txtLevel->SetText(fmt::format("Level {}", data.Level() + 1));
  const int ufo = data.UfoCount();
  if (txtUfo) txtUfo->SetText(fmt::format("{}/{}", ufo, kUfoMeterSize));
  // A count of 2 fills two thirds; the clamp holds the bar at full for anything above 3.
  if (prgUfo) prgUfo->fillAmount = std::clamp(static_cast<float>(ufo) / kUfoMeterSize, 0.0f, 1.0f);
  GameplayController& gameplay = GameplayController::Instance(GetRuntime());
  // Cleared on every showing so that a booster chosen for an earlier try is not carried into this
  // one.
  gameplay.useMagnet = false;
  gameplay.useTime = false;
  if (btnPlay) btnPlay->interactable = true;
}

void SelectBoosterPanel::OnPlay() {
  if (btnPlay) btnPlay->interactable = false;
  MainMenuController::Instance(GetRuntime()).OnPlay();
}

}  // namespace brimlo
