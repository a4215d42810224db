#pragma once
#include <functional>

#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/item_controller.h"
#include "game/gameplay/item_touch.h"
#include "support/game_fixture.h"

namespace brimlo::testing {

// Plays the game through its real paths: the start-up, NewGame, and taps injected as pointer
// presses at the items' screen points.
class GameplayDriver {
 public:
  explicit GameplayDriver(GameFixture& fixture) : f_(fixture) {}

  // Runs the start-up until the gameplay scene is loaded.
  void StartUp();
  // Starts the level of that index as the player would after the tutorial (or in it at index 0).
  void StartLevel(int level);
  // Runs frames until the condition holds; false if it did not within maxFrames.
  bool FramesUntil(const std::function<bool()>& condition, int maxFrames = 60 * 30);
  // Runs frames until touch opens (the level's start or the last landing's set test is over).
  bool UntilTouchOpens(int maxFrames = 60 * 30);
  glm::vec2 ScreenPointOf(const ItemTouch& item) const;
  // Presses and releases at the item's screen point within one frame, then runs that frame.
  void Tap(const ItemTouch& item);
  // Whether a tap at the item's screen point reaches it (nothing lies in front of it).
  bool InPlainSight(const ItemTouch& item) const;
  // A box item of that kind, or of any kind, that a tap can reach; null when none can.
  ItemTouch* TappableItemOfKind(int id) const;
  ItemTouch* AnyTappableItem() const;

  // Sends a box item to the tray as a successful tap does (without the pointer), then runs frames
  // until its landing's set test is over.
  void Send(ItemTouch& item);
  // Every touchable box item of that kind, in box order; and the kinds in the box, in box order.
  std::vector<ItemTouch*> BoxItemsOfKind(int id) const;
  std::vector<int> KindsInBox() const;

  GameplayController& Gameplay() const { return GameplayController::Instance(*f_.runtime); }
  ItemController& Items() const { return ItemController::Instance(*f_.runtime); }

 private:
  GameFixture& f_;
};

}  // namespace brimlo::testing
