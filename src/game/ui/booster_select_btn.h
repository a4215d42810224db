#pragma once
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/booster.h"

namespace engine {
class Button;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace brimlo {

// One booster button: locked below the booster's unlock level, else its owned quantity or a plus
// sign. Magnet and Timer (in the booster selection) switch on and off and are spent when the level
// starts; Hint and Shuffle (on the level screen) act at once and spend one. With none owned a press
// offers the purchase.
class BoosterSelectBtn : public engine::Component {
 public:
  static constexpr int32_t kMagnet = 0;
  static constexpr int32_t kTimer = 1;
  static constexpr int32_t kHint = 2;
  static constexpr int32_t kShuffle = 3;

  int32_t boosterId = 0;
  // Taken from the same object when not set.
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::SceneObject> unlock, plus, use, lockk;
  // Its parent object is the quantity badge.
  engine::Ref<engine::TextLabel> txtQty, txtLockLevel;
  // The catalogue record, looked up on every refresh; none while the catalogue lacks the booster.
  const Booster* boosterData = nullptr;
  bool useBoost = false;

  // Refreshes the button from the catalogue and the player's quantity, switched off.
  void Init();
  void OnClick();
  // The player's owned quantity. Read without adding an entry to the stored record: buying or
  // spending adds it.
  int32_t Quantity() const;

 protected:
  void Awake() override;
  // Also refreshes whenever the level changes: the level screen's buttons stay up from one level to
  // the next, and a booster unlocks with the level.
  void OnEnable() override;
  void OnDisable() override;
  // Refreshes once the catalogue arrives, which may come from the remote configuration after the
  // button first showed.
  void Update() override;

 private:
  void ShowBadge(bool shown);
  bool UsedInPlay() const { return boosterId == kHint || boosterId == kShuffle; }
  // Unlocked, and for Hint and Shuffle only while the level is in play.
  bool Pressable() const;

  uint64_t levelChange_ = 0;
  uint64_t playChange_ = 0;
  // Whether the last refresh came before the scene had read the catalogue.
  bool waitingForCatalogue_ = false;
  bool unlocked_ = false;
};

}  // namespace brimlo
