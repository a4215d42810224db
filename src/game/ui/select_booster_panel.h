#pragma once
#include "engine/scene/ref.h"
#include "game/ui/panel_controller.h"

namespace engine {
class Button;
class Image;
class TextLabel;
class UiRect;
}  // namespace engine

namespace brimlo {

// The booster selection before each level: the level's number, the UFO meter, the Magnet and Timer
// switches (booster buttons inside the panel) and Play.
class SelectBoosterPanel : public PanelController {
 public:
  static constexpr float kWidth = 960;
  static constexpr float kHeight = 900;

  engine::Ref<engine::UiRect> rt;
  engine::Ref<engine::TextLabel> txtLevel, txtUfo;
  // Always hidden by this panel.
  engine::Ref<engine::SceneObject> ufoRush;
  engine::Ref<engine::Image> prgUfo;
  engine::Ref<engine::Button> btnPlay;

  // Fills the panel and clears the pre-level choices.
  void Init() override;
  // Starts the level once, however often Play is pressed.
  void OnPlay();
};

}  // namespace brimlo
