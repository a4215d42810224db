/*
 * Chooses the kinds of a level, makes three items of each and drops them into the box one per
 * frame, then looks after them until they are tapped or cleared. GenerateItems picks the kinds at
 * once and leaves the spawning to a routine, so it returns before the whole level is in the box.
 * The shared state is itemArray: the routine appends to it, a tap erases from it in
 * ItemTouch::AddItemToArray, and a continue puts tray items back. The fall check, the shuffle and
 * the tutorial hand go through that list, so they leave tray items alone. While tutorialState is
 * 0, the items hang in a fixed grid instead of dropping.
 */
#include "game/gameplay/item_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/log.h"
#include "game/content/box_layout.h"
#include "game/core/data_controller.h"
#include "game/core/level_size.h"
#include "game/gameplay/item_touch.h"
#include "game/services/analytics/tracking.h"
#include "game/tools/torvik_maths.h"

namespace brimlo {
namespace {

using Torvik::Tools::TorvikMaths;

std::vector<ItemTemplate*> OfMode(const std::vector<ItemTemplate*>& templates, ItemSpawnMode mode) {
  std::vector<ItemTemplate*> found;
  for (ItemTemplate* t : templates)
    if (t->mode == mode) found.push_back(t);
  return found;
}

// Counts different templates: {a, b, a} gives 2. The list is taken by value because sorting
// reorders it, and sorted because std::unique drops only equal neighbours.
std::size_t Distinct(std::vector<ItemTemplate*> list) {
  std::sort(list.begin(), list.end());
  return static_cast<std::size_t>(std::unique(list.begin(), list.end()) - list.begin());
}

const PlayerData& Player(engine::Runtime& runtime) {
  return DataController::Instance(runtime).GetPlayerData();
}

}  // namespace

void ItemController::Start() {
  for (std::size_t i = 0; i < itemTemplates.size(); ++i) itemTemplates[i]->ID = static_cast<int>(i);
}

void ItemController::Update() {
  DropFallenItemsAgain();
}

void ItemController::DropFallenItemsAgain() {
  // Below the box's floor: shoved through a wall or over its top by the crowd, it would fall for
  // ever and the level could not be cleared.
  constexpr float kFallenBelowY = -2 * BoxLayout::kWallThickness;
  for (ItemTouch* item : itemArray) {
    if (!item->Object().ActiveInHierarchy() || item->GetTransform().Position().y >= kFallenBelowY) continue;
    engine::log::Warning("An item of kind {} fell out of the box; it drops in again", item->ID);
    item->GetTransform().SetPosition(spawnPoint->GetTransform().Position());
    // Without this the item would come back in with the speed it gained while falling.
    if (engine::RigidBody* body = item->Rigid()) body->SetLinearVelocity(glm::vec3(0));
  }
}

void ItemController::Show(engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

std::vector<ItemTemplate*> ItemController::ThreeOfEach(const std::vector<ItemTemplate*>& kinds) {
  std::vector<ItemTemplate*> items;
  for (ItemTemplate* kind : kinds) items.insert(items.end(), 3, kind);
  return items;
}

// Empty when even the whole catalogue holds too few kinds.
std::vector<ItemTemplate*> ItemController::ChooseKinds(int qty, int startItem, int length) const {
  const PlayerData& player = Player(GetRuntime());
  // The theme is checked before the tutorial, so a themed mode wins even while tutorialState is 0.
  // The tutorial list is returned whole, whatever qty asks for.
  if (player.itemSpawnMode != ItemSpawnMode::Normal) return ChooseThemedKinds(qty, player.itemSpawnMode);
  if (player.tutorialState == 0) return tutItemTemplates;
  const auto catalogue = static_cast<int32_t>(itemTemplates.size());
  const std::optional<KindWindow> fitted = FitKindWindow({startItem, length}, qty, catalogue);
  if (!fitted) return {};
  if (fitted->start != startItem || fitted->length != length)
    engine::log::Warning(
        "A level of {} kinds does not fit templates {} to {}; it draws from templates {} to {}", qty,
        startItem, startItem + length - 1, fitted->start, fitted->start + fitted->length - 1);
  std::vector<ItemTemplate*> window(itemTemplates.begin() + fitted->start,
                                    itemTemplates.begin() + fitted->start + fitted->length);
  // A template may stand in the window more than once. Five entries with four different templates
  // cannot supply five kinds, so the draw is given up here.
  if (static_cast<std::size_t>(qty) > Distinct(window)) return {};
  return TorvikMaths::GetRandomNoDuplicate(GetRuntime(), window, qty);
}

std::vector<ItemTemplate*> ItemController::ChooseThemedKinds(int qty, ItemSpawnMode mode) const {
  std::vector<ItemTemplate*> themed = OfMode(itemTemplates, mode);
  std::vector<ItemTemplate*> normal = OfMode(itemTemplates, ItemSpawnMode::Normal);
  // The themed kinds come first and normal ones fill up the rest: if 4 of 10 kinds are themed, 6
  // different normal templates are needed, or the result is empty.
  const int firstCount = ThemedKindsOf(qty, static_cast<int>(themed.size()));
  if (static_cast<std::size_t>(qty - firstCount) > Distinct(normal)) return {};
  std::vector<ItemTemplate*> kinds = TorvikMaths::GetRandomNoDuplicate(GetRuntime(), themed, firstCount);
  std::vector<ItemTemplate*> rest = TorvikMaths::GetRandomNoDuplicate(GetRuntime(), normal, qty - firstCount);
  kinds.insert(kinds.end(), rest.begin(), rest.end());
  return kinds;
}

bool ItemController::GenerateItems(int qty, int startItem, int length) {
  std::vector<ItemTemplate*> kinds = ChooseKinds(qty, startItem, length);
  // An empty draw is a failure only when kinds were asked for. It is caught before the screen or
  // the box is touched, so a false result leaves both as they were.
  if (kinds.empty() && qty > 0) {
    engine::log::Error("A level of {} kinds cannot be drawn from the {} item templates; it does not start",
                       qty, itemTemplates.size());
    return false;
  }
  Show(hideScreen, false);
  std::vector<ItemTemplate*> itemsToGenerate = ThreeOfEach(kinds);
  // The tutorial keeps the order k1, k1, k1, k2 and so on, which gives each row of its three-wide
  // grid a single kind.
  if (Player(GetRuntime()).tutorialState > 0) TorvikMaths::Shuffle(GetRuntime(), itemsToGenerate);
  StartRoutine(IGenerateItems(std::move(itemsToGenerate)));
  return true;
}

int ItemController::GenerateItems(int difficultMin, int difficultMax) {
  Show(hideScreen, false);
  const int n = GetRuntime().GetRandom().Range(difficultMin, difficultMax + 1);
  std::vector<ItemTemplate*> copy = itemTemplates;
  std::vector<ItemTemplate*> itemsToGenerate =
      ThreeOfEach(TorvikMaths::GetRandomNoDuplicate(GetRuntime(), copy, n));
  TorvikMaths::Shuffle(GetRuntime(), itemsToGenerate);
  StartRoutine(IGenerateItems(std::move(itemsToGenerate)));
  // The number of items asked for, 15 for 5 kinds. It is returned while the routine is still
  // spawning them.
  return 3 * n;
}

// Spawns one item per frame. In the normal drop they all start from the same point, so the frame
// between them gives each a chance to fall clear of the next. Every item enters itemArray before
// the wait, so clearing the box between two frames finds all those spawned so far.
engine::Routine ItemController::IGenerateItems(std::vector<ItemTemplate*> itemsToGenerate) {
  engine::SceneObject& spawn = *spawnPoint;
  const glm::vec3 spawnPosition = spawn.GetTransform().Position();
  if (Player(GetRuntime()).tutorialState == 0) {
    std::size_t next = 0;
    for (int r = 1; r >= -1; --r) {
      for (int c = -1; c <= 1 && next < itemsToGenerate.size(); ++c) {
        // Columns stand at x -2, 0 and 2 and rows at z 4, 2 and 0, so the grid has room for nine
        // items; further ones are not spawned.
        const glm::vec3 at(2.0f * c, spawnPosition.y - kTutorialGridDrop, 2.0f * r + 2.0f);
        ItemTouch* item = ItemTouch::Spawn(GetRuntime(), itemsToGenerate[next++]->prefab, at);
        if (!item) continue;
        item->Object().SetParent(&spawn, true);
        // Keeps the item hanging in its grid place instead of falling.
        item->SetKinematic(true);
        item->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(-30.0f), glm::vec3(1, 0, 0)));
        itemArray.push_back(item);
        co_await engine::NextFrame{};
      }
    }
  } else {
    for (ItemTemplate* kind : itemsToGenerate) {
      ItemTouch* item = ItemTouch::Spawn(GetRuntime(), kind->prefab, spawnPosition);
      if (!item) continue;
      item->Object().SetParent(&spawn, true);
      // Keeps the item out of picking while the box fills; the loop at the end of the routine
      // gives it the item layer.
      item->Object().SetLayer(ItemTouch::kIgnorePickLayer);
      itemArray.push_back(item);
      if (item->Col()) item->Col()->SetEnabled(true);
      co_await engine::NextFrame{};
    }
  }
  // Past level 0 the items get two more seconds to settle before they can be picked.
  if (Player(GetRuntime()).level > 0) co_await engine::WaitSeconds(2);
  Show(hideScreen, false);
  CheckHandTut();
  for (ItemTouch* item : itemArray) item->Object().SetLayer(ItemTouch::kItemLayer);
}

void ItemController::CheckHandTut() {
  if (Player(GetRuntime()).tutorialState != 0 || !handTut) return;
  handTut->SetActive(true);
  ItemTouch* first = nullptr;
  // Takes the touchable item whose name sorts first, so the choice does not depend on the order of
  // the list.
  for (ItemTouch* item : itemArray)
    if (item->CanTouch && (!first || item->Object().Name() < first->Object().Name())) first = item;
  if (!first) return;
  const glm::vec3 at = first->GetTransform().Position();
  handTut->GetTransform().SetPosition({at.x, kHandTutHeight, at.z});
}

void ItemController::HideHandTut() {
  Show(handTut, false);
  if (Player(GetRuntime()).tutorialState != 0) return;
  // Each call starts the five seconds anew, so the hand comes back only after five seconds without
  // another call.
  StopRoutine(CReshowHandTut);
  CReshowHandTut = StartRoutine(IReshowHandTut());
}

engine::Routine ItemController::IReshowHandTut() {
  co_await engine::WaitSeconds(5);
  CheckHandTut();
}

// Lifts every box item to the height of the spawn point at a random place around it, to fall again
// from there. With the default ranges that is up to 2 away in x and 3 in z.
void ItemController::ShuffleItems() {
  Tracking::TrackLevel(GetRuntime(), "UseItem", "mixer");
  const glm::vec3 centre = spawnPoint->GetTransform().Position();
  engine::Random& random = GetRuntime().GetRandom();
  for (ItemTouch* item : itemArray) {
    const float x = random.Range(centre.x - rangeX, centre.x + rangeX);
    const float z = random.Range(centre.z - rangeZ, centre.z + rangeZ);
    item->GetTransform().SetPosition({x, centre.y, z});
  }
}

void ItemController::DespawnAllItems() {
  // Despawn does not touch itemArray, so the loop can run over it and the list is emptied
  // afterwards.
  for (ItemTouch* item : itemArray) item->Despawn();
  itemArray.clear();
}

void ItemController::MoveToSpawnpoint(ItemTouch& item) {
  // MoveToPosition starts no flight for an inactive item, so listing it would leave the box with
  // an item that never arrives.
  if (!item.Object().ActiveInHierarchy()) return;
  // In the box's care from the moment it leaves the tray, so that the box returns it to the pool
  // with the rest however the level ends.
  itemArray.push_back(&item);
  // The flags ask for no collection check on landing, but for the item's defaults to be restored
  // and the lost level to play on.
  item.MoveToPosition(spawnPoint->GetTransform().Position(), false, true);
}

}  // namespace brimlo
