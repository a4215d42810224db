#include "game/autoplay/invariants/play_snapshot.h"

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

bool Pooled(const engine::SceneObject& object) {
  const auto* identity = object.GetComponent<Torvik::Tools::PoolIdentify>();
  const auto pool = identity ? identity->pool.lock() : nullptr;
  return pool && std::any_of(pool->inactive.begin(), pool->inactive.end(),
                             [&](const auto& waiting) { return waiting.Get() == &object; });
}

}  // namespace

PlaySnapshot PlaySnapshot::Take(const engine::Runtime& runtime) {
  PlaySnapshot state;
  const GameplayController* gameplay = GameplayController::Existing();
  const ItemController* box = ItemController::Existing();
  if (!gameplay || !box) return state;
  state.trayCount = static_cast<int>(gameplay->itemArray.size());
  for (ItemTouch* touch : runtime.FindObjectsOfType<ItemTouch>(true)) {
    const engine::SceneObject& object = touch->Object();
    state.items.push_back(
        {touch->ID, static_cast<int>(std::count(box->itemArray.begin(), box->itemArray.end(), touch)),
         static_cast<int>(std::count(gameplay->itemArray.begin(), gameplay->itemArray.end(), touch)),
         Pooled(object), object.ActiveInHierarchy(), touch->CanTouch, touch->GetTransform().Position()});
  }
  if (const MainMenuController* menu = MainMenuController::Existing())
    if (const PanelController* panel = menu->currentPanel.Get())
      state.currentPanel = Panel{panel->Object().Name(), panel->Object().ActiveSelf()};
  if (DataController* data = DataController::Existing())
    state.record = RecordValues::Of(data->GetPlayerData());
  return state;
}

}  // namespace brimlo
