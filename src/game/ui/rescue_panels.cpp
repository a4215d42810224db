/*
 * Runs the offer to continue a lost level, with the rules for free and paid use in the base class
 * and the kind of loss in two subclasses. A subclass supplies the stored day through DailyDay and
 * the effect through Continue. The stored day is compared with today's both when the panel fills
 * and when the button is pressed, so the charge follows the state at the press.
 */
#include "game/ui/rescue_panels.h"

#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "game/core/data_controller.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/ui/main_menu_controller.h"

namespace brimlo {

int RescuePanel::Today() const {
  return GetRuntime().GetClock().Now().DayOfYear();
}

bool RescuePanel::UsedToday() const {
  return DailyDay(DataController::Instance(GetRuntime()).GetPlayerData()) == Today();
}

void RescuePanel::Init() {
  PanelController::Init();
  // OnAction switches the button off, so each new offer has to switch it on again.
  if (btnAction) btnAction->interactable = true;
  const bool used = UsedToday();
  if (notFree) notFree->SetActive(used);
  if (free) free->SetActive(!used);
}

void RescuePanel::OnAction() {
  DataController& data = DataController::Instance(GetRuntime());
  const bool used = UsedToday();
  // With the free use spent, 99 gold leads to the shop and 100 is enough to pay.
  if (used && data.Gold() < kPrice) {
    // The offer stays current under the shop; with coins bought the player can continue.
    if (PanelController* shop = MainMenuController::Instance(GetRuntime()).shopPanel.Get())
      shop->OnOpenForce();
    else
      engine::log::Warning("No shop panel in the scene");
    return;
  }
  // Done before the charge, so a second press while the panel closes cannot pay again.
  if (btnAction) btnAction->interactable = false;
  if (used) data.SetGold(data.Gold() - kPrice);
  // DailyDay returns a reference, so this writes the day into the player's data itself.
  DailyDay(data.GetPlayerData()) = Today();
  data.RequestSave();
  Continue();
}

void RescuePanel::OnCloseNoAction() {
  OnClose();
  if (PanelController* fail = MainMenuController::Instance(GetRuntime()).failPanel.Get()) fail->OnOpen();
}

int32_t& OutOfBoxPanel::DailyDay(PlayerData& player) const {
  return player.outOfBoxDailyDay;
}

void OutOfBoxPanel::Continue() {
  OnClose();
  GameplayController::Instance(GetRuntime()).OnClearBoxes();
}

int32_t& OutOfTimePanel::DailyDay(PlayerData& player) const {
  return player.outOfTimeDailyDay;
}

void OutOfTimePanel::Continue() {
  GameplayController::Instance(GetRuntime()).OnAddMoreTime();
  OnClose();
}

}  // namespace brimlo
