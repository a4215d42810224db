#pragma once
#include <cstdint>

#include "engine/scene/ref.h"
#include "game/tools/singleton.h"

namespace engine {
class TextLabel;
}

namespace brimlo {

// The gold counter of the status bar: redraws itself on every change of the player's gold, and is
// the label and the landing point of the coin bursts.
class CurrencyController : public Torvik::Tools::Singleton<CurrencyController> {
 public:
  engine::Ref<engine::TextLabel> txtGold;
  engine::Ref<engine::TextLabel> txtStamina;  // not used
  engine::Ref<engine::SceneObject> tfIconGold;

  const engine::Ref<engine::TextLabel>& TxtGold() const { return txtGold; }
  const engine::Ref<engine::SceneObject>& TfIconGold() const { return tfIconGold; }

  void OnGoldChange();

 protected:
  // Subscribes to the gold's changes and draws the gold once.
  void Awake() override;
  // The player record outlives the gameplay scene: the subscription must not outlive the counter.
  void OnDestroy() override;

 private:
  uint64_t subscription_ = 0;
};

}  // namespace brimlo
