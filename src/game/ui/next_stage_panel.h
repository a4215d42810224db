#pragma once
#include "engine/scene/ref.h"
#include "game/ui/panel_controller.h"

namespace engine {
class TextLabel;
}

namespace brimlo {

// The level is won: Next goes straight to the booster selection of the next level, or, when a chest
// is ready (every fifth level, or a full star chest), to the menu and its chests. Home shows only
// when Next would not go there anyway.
class NextStagePanel : public PanelController {
 public:
  static constexpr int kLevelChestEvery = 5;
  static constexpr int kStarChestSize = 1000;
  static constexpr float kNextBesideHome = 220;

  engine::Ref<engine::TextLabel> txtLevel;
  engine::Ref<engine::SceneObject> btnHome;
  // The Next button, moved to the centre when Home is hidden.
  engine::Ref<engine::SceneObject> btnNext;

  void Init() override;
  void OnNext();
  // Whether no chest is ready, so that the player goes on to the next level.
  bool Stay() const;
};

}  // namespace brimlo
