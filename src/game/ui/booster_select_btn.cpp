/*
 * Keeps one booster button in step with the catalogue, the player's level and stock, and the state
 * of play. Init recomputes what is shown and switches the booster off; enabling, a level change,
 * the catalogue's arrival and a used Hint or Shuffle all lead to it. PlayChanged touches only
 * whether the button can be pressed, so a chosen Magnet or Timer stays chosen.
 */
#include "game/ui/booster_select_btn.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "game/core/booster_database.h"
#include "game/core/data_controller.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/item_controller.h"
#include "game/ui/buy_booster_panel.h"
#include "game/ui/main_menu_controller.h"
#include "game/ui/ui_refs.h"

namespace brimlo {

void BoosterSelectBtn::Awake() {
  if (!btn) btn = engine::RefTo(Object().GetComponent<engine::Button>());
}

void BoosterSelectBtn::OnEnable() {
  // The handler holds a Ref and tests it on each call, so it does nothing once the button is gone.
  // The returned id is what OnDisable needs to remove it.
  levelChange_ = DataController::Instance(GetRuntime()).OnLevelChange.Add([self = engine::RefTo(this)] {
    if (BoosterSelectBtn* button = self.Get()) button->Init();
  });
  playChange_ = GameplayController::Instance(GetRuntime()).PlayChanged.Add([self = engine::RefTo(this)] {
    BoosterSelectBtn* button = self.Get();
    if (button && button->btn) button->btn->interactable = button->Pressable();
  });
  Init();
}

void BoosterSelectBtn::OnDisable() {
  if (DataController* data = DataController::Existing(GetRuntime())) data->OnLevelChange.Remove(levelChange_);
  if (GameplayController* gameplay = GameplayController::Existing(GetRuntime()))
    gameplay->PlayChanged.Remove(playChange_);
}

void BoosterSelectBtn::Update() {
  // Init lowers the flag once the catalogue has entries, so this refreshes once rather than every
  // frame.
  if (waitingForCatalogue_ && !BoosterDatabase::Instance(GetRuntime()).Boosters().empty()) Init();
}

bool BoosterSelectBtn::Pressable() const {
  if (!unlocked_) return false;
  if (!UsedInPlay()) return true;
  const GameplayController* gameplay = GameplayController::Existing(GetRuntime());
  return gameplay && gameplay->InPlay();
}

int32_t BoosterSelectBtn::Quantity() const {
  const std::vector<BoosterData>& owned = DataController::Instance(GetRuntime()).GetPlayerData().boosterDatas;
  auto entry =
      std::find_if(owned.begin(), owned.end(), [this](const BoosterData& b) { return b.id == boosterId; });
  // A booster without an entry in the record counts as none owned.
  return entry == owned.end() ? 0 : entry->qty;
}

void BoosterSelectBtn::ShowBadge(bool shown) {
  if (txtQty && txtQty->Object().Parent()) txtQty->Object().Parent()->SetActive(shown);
}

void BoosterSelectBtn::Init() {
  useBoost = false;
  const BoosterDatabase& database = BoosterDatabase::Instance(GetRuntime());
  boosterData = database.GetBooster(boosterId);
  waitingForCatalogue_ = database.Boosters().empty();
  // Stays false on the early return below, so Pressable refuses a booster that has no record.
  unlocked_ = false;
  const int32_t qty = Quantity();
  Show(use, false);
  if (!boosterData) {
    // Until the scene has read the catalogue the button waits, locked; after that it is a fault.
    if (!waitingForCatalogue_) engine::log::Warning("No booster {} in the catalogue", boosterId);
    if (btn) btn->interactable = false;
    Show(unlock, false);
    Show(lockk, true);
    return;
  }
  unlocked_ = DataController::Instance(GetRuntime()).Level() >= boosterData->levelUnlock;
  if (btn) btn->interactable = Pressable();
  Show(unlock, unlocked_);
  Show(lockk, !unlocked_);
  Show(plus, qty == 0);
  ShowBadge(qty > 0);
  if (txtQty) txtQty->SetText(std::to_string(qty));
  // The label is one higher than the stored value: a levelUnlock of 4 unlocks at Level() 4 and
  // reads "LVL 5".
  if (txtLockLevel) txtLockLevel->SetText(fmt::format("LVL {}", boosterData->levelUnlock + 1));
}

void BoosterSelectBtn::OnClick() {
  // The button may still show pressable in the frame the level left play.
  if (!Pressable()) return;
  // Returns before the toggle, so a press with none owned changes neither useBoost nor the
  // gameplay flags.
  if (Quantity() <= 0) {
    if (auto* buy =
            dynamic_cast<BuyBoosterPanel*>(MainMenuController::Instance(GetRuntime()).buyBoosterPanel.Get()))
      buy->SetUp(boosterId);
    else
      engine::log::Warning("No booster purchase panel in the scene");
    return;
  }
  useBoost = !useBoost;
  Show(use, useBoost);
  ShowBadge(!useBoost);
  GameplayController& gameplay = GameplayController::Instance(GetRuntime());
  DataController& data = DataController::Instance(GetRuntime());
  switch (boosterId) {
    case kMagnet:
      // Only the choice is passed on here; the stock is not touched.
      gameplay.useMagnet = useBoost;
      break;
    case kTimer:
      gameplay.useTime = useBoost;
      break;
    case kHint:
      // Spent only when a set could be hinted.
      if (gameplay.Hint()) data.GetPlayerData().AddBooster(kHint, -1);
      break;
    case kShuffle:
      ItemController::Instance(GetRuntime()).ShuffleItems();
      data.GetPlayerData().AddBooster(kShuffle, -1);
      break;
    default:
      break;
  }
  // These two have no lasting on state: Init undoes the toggle above and shows the new quantity,
  // also when no hint was given.
  if (boosterId == kHint || boosterId == kShuffle) Init();
}

}  // namespace brimlo
