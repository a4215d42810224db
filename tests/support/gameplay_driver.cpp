/*
 * Drives the game for tests by running frames until a condition holds. StartUp comes first, since
 * the other methods use the controllers of the loaded game; StartLevel then begins a level. Tap
 * goes through the pointer and the camera, while Send hands the item straight to the gameplay
 * controller.
 */
#include "support/gameplay_driver.h"

#include <algorithm>

#include "engine/input/pointer_input.h"
#include "engine/render/camera.h"
#include "game/core/data_controller.h"
#include "game/core/scene_names.h"
#include "game/game_setup.h"

namespace brimlo::testing {

void GameplayDriver::StartUp() {
  InstallGame(*f_.runtime);
  // Gives the start-up at most 300 frames, 5 seconds of game time.
  FramesUntil([&] { return f_.runtime->ActiveScene() == SceneNames::Gameplay; }, 60 * 5);
  f_.Frames(2);
}

void GameplayDriver::StartLevel(int level) {
  PlayerData& player = DataController::Instance(*f_.runtime).GetPlayerData();
  // The record is set before NewGame, which takes no level of its own.
  player.level = level;
  player.tutorialState = level > 0 ? 1 : 0;
  Gameplay().NewGame();
}

bool GameplayDriver::FramesUntil(const std::function<bool()>& condition, int maxFrames) {
  // The condition is tested before each frame and once after the last, so one that already holds
  // costs no frame, and a limit of 0 only tests it.
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    f_.Frames(1);
  }
  return condition();
}

bool GameplayDriver::UntilTouchOpens(int maxFrames) {
  return FramesUntil([&] { return Gameplay().CanTouch && !Gameplay().EndGame; }, maxFrames);
}

glm::vec2 GameplayDriver::ScreenPointOf(const ItemTouch& item) const {
  return glm::vec2(Gameplay().mainCamera->WorldToScreenPoint(item.GetTransform().Position()));
}

void GameplayDriver::Tap(const ItemTouch& item) {
  auto& pointer = f_.runtime->Module<engine::PointerInput>();
  const glm::vec2 at = ScreenPointOf(item);
  // Press and release are both injected before the frame runs, so one frame handles the whole tap.
  pointer.InjectPress(at);
  pointer.InjectRelease(at);
  f_.Frames(1);
}

bool GameplayDriver::InPlainSight(const ItemTouch& item) const {
  // What a press there would reach: not another item in front, not a button over it.
  return f_.runtime->Module<engine::PointerInput>().Pick(ScreenPointOf(item)) == &item.Object();
}

ItemTouch* GameplayDriver::TappableItemOfKind(int id) const {
  for (ItemTouch* item : Items().itemArray)
    if (item->ID == id && item->CanTouch && InPlainSight(*item)) return item;
  return nullptr;
}

ItemTouch* GameplayDriver::AnyTappableItem() const {
  for (ItemTouch* item : Items().itemArray)
    if (item->CanTouch && InPlainSight(*item)) return item;
  return nullptr;
}

}  // namespace brimlo::testing

namespace brimlo::testing {

void GameplayDriver::Send(ItemTouch& item) {
  // AddItem takes no argument, so the item must be selected first.
  Gameplay().tempSelectedItem = engine::RefTo(&item);
  Gameplay().AddItem();
  FramesUntil([&] { return Gameplay().CanTouch; });
}

std::vector<ItemTouch*> GameplayDriver::BoxItemsOfKind(int id) const {
  std::vector<ItemTouch*> found;
  for (ItemTouch* item : Items().itemArray)
    if (item->ID == id && item->CanTouch) found.push_back(item);
  return found;
}

std::vector<int> GameplayDriver::KindsInBox() const {
  std::vector<int> kinds;
  for (const ItemTouch* item : Items().itemArray)
    if (std::find(kinds.begin(), kinds.end(), item->ID) == kinds.end()) kinds.push_back(item->ID);
  return kinds;
}

}  // namespace brimlo::testing
