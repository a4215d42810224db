#include "app/level_starter.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "game/core/data_controller.h"
#include "game/core/scene_names.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/ui/menu_navigation.h"

namespace brimlo::app {
namespace {

// A menu that has not come up within this many frames of the scene is not waited for any longer.
constexpr int kMenuPatienceFrames = 120;

}  // namespace

void LevelStarter::Awake() {
  GetRuntime().DontDestroyOnLoad(Object());
}

void LevelStarter::Update() {
  engine::Runtime& runtime = GetRuntime();
  DataController* data = DataController::Existing(runtime);
  GameplayController* gameplay = GameplayController::Existing(runtime);
  if (runtime.ActiveScene() != SceneNames::Gameplay || !data || !data->DataLoaded() || !gameplay) return;
  // Play is pressed on the menu once it shows, so that the menu hides as it would for a player.
  MenuNavigation* menu = runtime.FindObjectOfType<MenuNavigation>(true);
  if (menu && !menu->MainMenuShown() && ++framesWaited_ < kMenuPatienceFrames) return;
  PlayerData& player = data->GetPlayerData();
  player.level = std::clamp(level, 0, PlayerLimits::kMaxLevel);
  if (player.level != level)
    engine::log::Warning("--start-level {} is outside 0 to {}; level {} starts", level,
                         PlayerLimits::kMaxLevel, player.level);
  player.tutorialState = player.level > 0 ? 1 : 0;
  if (menu)
    menu->OnPlay();
  else
    gameplay->NewGame();
  runtime.Destroy(Object());
}

}  // namespace brimlo::app
