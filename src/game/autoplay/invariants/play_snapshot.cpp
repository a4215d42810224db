/*
 * Copies the state of the level, its items, the menu's current panel and the player's record into
 * one plain value. Take reads the controllers and their lists, with Pooled and StateName
 * translating what it finds; LevelAccount later formats the copied fields without going back to
 * the scene.
 */
#include "game/autoplay/invariants/play_snapshot.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/runtime.h"
#include "game/core/data_controller.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/item_controller.h"
#include "game/gameplay/item_touch.h"
#include "game/tools/pool.h"
#include "game/tools/pool_identify.h"
#include "game/ui/main_menu_controller.h"

namespace brimlo {
namespace {

// Looks for this very object in its pool's inactive list. An object without a PoolIdentify, or
// whose pool is gone, counts as not pooled.
bool Pooled(const engine::SceneObject& object) {
  const auto* identity = object.GetComponent<Torvik::Tools::PoolIdentify>();
  const auto pool = identity ? identity->pool.lock() : nullptr;
  return pool && std::any_of(pool->inactive.begin(), pool->inactive.end(),
                             [&](const auto& waiting) { return waiting.Get() == &object; });
}

const char* StateName(LevelState state) {
  switch (state) {
    case LevelState::Starting:
      return "starting";
    case LevelState::Playing:
      return "playing";
    case LevelState::Paused:
      return "paused";
    case LevelState::Lost:
      return "lost";
    case LevelState::Won:
      return "won";
    case LevelState::Ended:
      return "ended";
  }
  return "?";
}

}  // namespace

PlaySnapshot PlaySnapshot::Take(const engine::Runtime& runtime) {
  PlaySnapshot state;
  const GameplayController* gameplay = GameplayController::Existing(runtime);
  const ItemController* box = ItemController::Existing(runtime);
  // When either controller is missing nothing is read, so the panel and the record stay at their
  // defaults too, even if their own controllers exist.
  if (!gameplay || !box) return state;
  state.trayCount = static_cast<int>(gameplay->itemArray.size());
  state.levelState = StateName(gameplay->State());
  state.secondsLeft = gameplay->time;
  state.itemsToTap = gameplay->totalItemClick;
  state.itemsToCollect = gameplay->totalItemSpawn;
  state.boxCount = static_cast<int>(box->itemArray.size());
  for (ItemTouch* touch : runtime.FindObjectsOfType<ItemTouch>(true)) {
    const engine::SceneObject& object = touch->Object();
    // Counting, rather than finding, gives 2 for an item listed twice in the box, which lets
    // ItemPlaces report it. The values must follow the field order of Item.
    state.items.push_back(
        {touch->ID, static_cast<int>(std::count(box->itemArray.begin(), box->itemArray.end(), touch)),
         static_cast<int>(std::count(gameplay->itemArray.begin(), gameplay->itemArray.end(), touch)),
         Pooled(object), object.ActiveInHierarchy(), touch->CanTouch, touch->GetTransform().Position()});
  }
  // No menu or no current panel leaves currentPanel empty, which passes the CurrentPanel check.
  if (const MainMenuController* menu = MainMenuController::Existing(runtime))
    if (const PanelController* panel = menu->currentPanel.Get())
      state.currentPanel = Panel{panel->Object().Name(), panel->Object().ActiveSelf()};
  if (DataController* data = DataController::Existing(runtime))
    state.record = RecordValues::Of(data->GetPlayerData());
  return state;
}

std::string PlaySnapshot::LevelAccount() const {
  return fmt::format("state {}, {} s left, {} items to tap, {} to collect, {} in the box, {} in the tray, {}",
                     levelState, secondsLeft, itemsToTap, itemsToCollect, boxCount, trayCount,
                     currentPanel ? "panel " + currentPanel->name : std::string("no panel"));
}

}  // namespace brimlo
