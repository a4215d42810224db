#pragma once
#include "engine/scene/ref.h"
#include "engine/ui/canvas.h"
#include "game/ads/screens/game_stand_still.h"

namespace engine {
class Runtime;
}

namespace brimlo {

// What a full-screen in-house ad does to the game while it is up: the game stands still (time scale
// 0, its sound paused) and the main menu's canvas draws at the camera's plane. Release puts back
// the time scale and the canvas's drawing that it found, whatever they were.
class InhouseAdHold {
 public:
  void Hold(engine::Runtime& runtime);
  void Release(engine::Runtime& runtime);

 private:
  GameStandStill standStill_;
  engine::Ref<engine::Canvas> menuCanvas_;
  engine::RenderMode menuMode_ = engine::RenderMode::ScreenSpaceOverlay;
};

}  // namespace brimlo
