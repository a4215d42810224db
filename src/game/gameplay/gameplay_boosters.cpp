// The boosters in play: the pre-level Magnet and Timer, and Hint.
#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/scene/runtime.h"
#include "game/core/data_controller.h"
#include "game/gameplay/flying_item.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/item_controller.h"
#include "game/gameplay/item_touch.h"
#include "game/gameplay/magnet.h"
#include "game/gameplay/motion.h"
#include "game/services/analytics/tracking.h"
#include "game/tools/smart_pool.h"
#include "game/tools/torvik_maths.h"
#include "game/ui/ui_refs.h"

namespace brimlo {
namespace {

constexpr int kMagnetId = 0;
constexpr int kTimerId = 1;

}  // namespace

// The box's touchable, active items grouped by kind in order of first appearance; kinds of 3 or more.
std::vector<std::vector<ItemTouch*>> GameplayController::TouchableSetsInBox() const {
  std::vector<std::vector<ItemTouch*>> groups;
  for (ItemTouch* item : ItemController::Instance(GetRuntime()).itemArray) {
    if (!item->CanTouch || !item->Object().ActiveInHierarchy()) continue;
    auto group =
        std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.front()->ID == item->ID; });
    if (group == groups.end())
      groups.push_back({item});
    else
      group->push_back(item);
  }
  std::erase_if(groups, [](const auto& g) { return g.size() <= 2; });
  return groups;
}

engine::Routine GameplayController::IUseItems(bool withMagnet, bool withTime) {
  ShowTime(time);
  co_await engine::WaitSeconds(4);
  if (withMagnet) {
    Tracking::TrackLevel(GetRuntime(), "UseItem", "magnet");
    Magnet(10, false);
    co_await engine::WaitSeconds(5);
  }
  if (withTime) {
    Tracking::TrackLevel(GetRuntime(), "UseItem", "timer");
    // Shared with the icon's flight, which may outlive this routine.
    auto arrived = std::make_shared<bool>(false);
    const glm::vec3 to = iconTime2 ? iconTime2->GetTransform().Position() : glm::vec3(0);
    FlyingItem::Init(GetRuntime(), flyTime, spawnTime.Get(), to, [arrived] { *arrived = true; });
    while (!*arrived) co_await engine::NextFrame{};
    if (iconTime)
      Torvik::Tools::SmartPool::Instance(GetRuntime()).Spawn(fxMerge, iconTime->GetTransform().Position());
    for (int i = 0; i < 60; ++i) {
      time += 1;
      ShowTime(time);
      co_await engine::NextFrame{};
    }
    DataController::Instance(GetRuntime()).GetPlayerData().AddBooster(kTimerId, -1);
  }
  // A magnet that took the last sets has won the level meanwhile.
  if (state_ != LevelState::Starting) co_return;
  SetState(LevelState::Playing);
  CanTouch = true;
  if (time > 0) StarTimeCountdown();
}

void GameplayController::Magnet(int group, bool ufo) {
  usingMagnet = true;
  CanTouch = false;
  Show(ufoChild, ufo);
  Show(magnetChild, !ufo);
  if (auto* pull = GetRuntime().FindObjectOfType<brimlo::Magnet>()) pull->Clear();
  if (!ufo) DataController::Instance(GetRuntime()).GetPlayerData().AddBooster(kMagnetId, -1);
  StartRoutine(IMagnet(group));
}

engine::Routine GameplayController::IMagnet(int group) {
  const glm::vec3 start(-10, 5, 1), middle(0, 5, 1), end(10, 5, 1);
  co_await engine::WaitSeconds(1);
  engine::Transform& rig = magnet->GetTransform();
  rig.SetPosition(start);
  while (glm::distance(rig.Position(), middle) > 0.1f) {
    rig.SetPosition(
        MoveTowards(rig.Position(), middle, speedTest * static_cast<float>(GetRuntime().Time().deltaTime)));
    co_await engine::NextFrame{};
  }
  // With fewer sets in the box than asked for, the magnet takes every set there is.
  auto candidates = TouchableSetsInBox();
  const int taken = std::min(group, static_cast<int>(candidates.size()));
  const auto chosen = Torvik::Tools::TorvikMaths::GetRandomNoDuplicate(GetRuntime(), candidates, taken);
  for (const auto& set : chosen) {
    for (std::size_t k = 0; k < set.size(); ++k) {
      set[k]->SetKinematic(true);
      StartRoutine(IMoveMagnetItem(set[k], static_cast<int>(k)));
    }
  }
  co_await engine::WaitSeconds(2);
  while (glm::distance(rig.Position(), end) > 0.1f) {
    rig.SetPosition(
        MoveTowards(rig.Position(), end, speedTest * static_cast<float>(GetRuntime().Time().deltaTime)));
    co_await engine::NextFrame{};
  }
  for (const auto& set : chosen)
    for (ItemTouch* item : set) RemoveItem(*item);
  usingMagnet = false;
  CanTouch = true;
  totalItemSpawn -= 3 * taken;
  totalItemClick -= 3 * taken;
  Show(ufoChild, false);
  Show(magnetChild, false);
  // A magnet that took the last sets leaves no star to start the win test.
  if (totalItemSpawn <= 0) StartRoutine(ICheckWin());
}

engine::Routine GameplayController::IMoveMagnetItem(ItemTouch* itemm, int index) {
  engine::SceneObject& catchPoint =
      *magnetChilds[static_cast<std::size_t>(std::min<int>(index, magnetChilds.size() - 1))];
  itemm->Object().SetParent(&catchPoint, true);
  float elapsed = 0;
  const engine::Ref<ItemTouch> item = engine::RefTo(itemm);
  while (item && item->Object().ActiveInHierarchy() &&
         glm::distance(item->GetTransform().Position(), magnetChild->GetTransform().Position()) > 0.1f &&
         elapsed < 2) {
    const float dt = static_cast<float>(GetRuntime().Time().deltaTime);
    item->GetTransform().SetPosition(
        MoveTowards(item->GetTransform().Position(), catchPoint.GetTransform().Position(), speedTest2 * dt));
    elapsed += dt;
    co_await engine::NextFrame{};
  }
}

// The tray's kinds in the order they first stand in it, each with the items that would complete its
// set, then the box's whole sets; the first whose items are all in the box and fit in the tray.
std::vector<ItemTouch*> GameplayController::ChooseHint() const {
  const std::size_t free = itemContainers.size() - std::min(itemContainers.size(), itemArray.size());
  std::vector<int> trayKinds;
  for (const ItemTouch* item : itemArray)
    if (std::find(trayKinds.begin(), trayKinds.end(), item->ID) == trayKinds.end())
      trayKinds.push_back(item->ID);
  for (const int kind : trayKinds) {
    const auto inTray = static_cast<std::size_t>(std::count_if(
        itemArray.begin(), itemArray.end(), [kind](const ItemTouch* i) { return i->ID == kind; }));
    const std::size_t missing = 3 - inTray % 3;
    if (missing > free) continue;
    std::vector<ItemTouch*> list;
    for (ItemTouch* item : ItemController::Instance(GetRuntime()).itemArray)
      if (item->ID == kind && item->CanTouch && item->Object().ActiveInHierarchy() && list.size() < missing)
        list.push_back(item);
    if (list.size() == missing) return list;
  }
  if (free < 3) return {};
  auto sets = TouchableSetsInBox();
  if (sets.empty()) return {};
  sets.front().resize(3);
  return sets.front();
}

bool GameplayController::Hint() {
  // Only when a tap could be taken now: not while an item flies or a set merges, nor outside play.
  if (!InPlay() || !CanTouch || usingMagnet || HintRunning()) return false;
  std::vector<ItemTouch*> list = ChooseHint();
  if (list.empty()) return false;
  Tracking::TrackLevel(GetRuntime(), "UseItem", "suggest");
  CHint = StartRoutine(IHint(std::move(list)));
  return true;
}

bool GameplayController::HintRunning() const {
  return GetRuntime().Routines().IsRunning(CHint);
}

// Sends each item when the tray takes a tap again; the player's taps wait until it is done. The first
// goes at once, from Hint.
engine::Routine GameplayController::IHint(std::vector<ItemTouch*> list) {
  for (ItemTouch* item : list) {
    while (!InPlay() || !CanTouch) {
      if (state_ == LevelState::Won) co_return;
      co_await engine::NextFrame{};
    }
    TakeTap(*item);
  }
}

}  // namespace brimlo
