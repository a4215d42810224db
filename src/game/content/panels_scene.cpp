#include "game/content/panels_scene.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "game/content/booster_panels_scene.h"
#include "game/content/result_panels_scene.h"
#include "game/content/ui_builder.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/ui/buy_booster_panel.h"
#include "game/ui/claim_star_panel.h"
#include "game/ui/fail_panel.h"
#include "game/ui/main_menu_controller.h"
#include "game/ui/new_pack_panel.h"
#include "game/ui/next_stage_panel.h"
#include "game/ui/pause_panel.h"
#include "game/ui/rescue_panels.h"
#include "game/ui/select_booster_panel.h"

namespace brimlo {
namespace {

// Above the level screen's canvas; the new item pack above everything.
constexpr int kPanelsSortingOrder = 10;
constexpr int kNewPackSortingOrder = 20;

// Where the new pack's kinds spin: a little space in front of the camera, tilted so that the rows
// going back in depth also climb the screen, small and low enough that its two columns keep to the
// band between the pack's title and its Continue button.
engine::SceneObject& BuildPackDisplay(engine::Runtime& runtime, GameplayController& gameplay) {
  engine::SceneObject* camera = gameplay.mainCamera ? &gameplay.mainCamera->Object() : nullptr;
  if (!camera) engine::log::Warning("No camera for the new pack's display; its kinds stand at the origin");
  engine::SceneObject& display = runtime.CreateObject("newPackDisplay", camera);
  engine::Transform& transform = display.GetTransform();
  transform.SetLocalPosition({0.0f, -0.68f, 7.0f});
  transform.SetLocalRotation(glm::angleAxis(glm::radians(-65.0f), glm::vec3(1, 0, 0)));
  transform.SetLocalScale(glm::vec3(0.042f));
  return display;
}

}  // namespace

PanelCanvases BuildPanelsScene(engine::Runtime& runtime, GameplayController& gameplay) {
  engine::Canvas& main = ui::MakeCanvas(runtime, "MainCanvas", kPanelsSortingOrder);
  engine::SceneObject& canvas = main.Object();
  MainMenuController& menu = MainMenuController::Instance(runtime);
  menu.selectBoosterPanel = engine::RefTo<PanelController>(&BuildSelectBoosterPanel(runtime, canvas));
  menu.outOfBoxPanel = engine::RefTo<PanelController>(&BuildOutOfBoxPanel(runtime, canvas));
  menu.outOfTimePanel = engine::RefTo<PanelController>(&BuildOutOfTimePanel(runtime, canvas));
  menu.failPanel = engine::RefTo<PanelController>(&BuildFailPanel(runtime, canvas));
  menu.pausePanel = engine::RefTo<PanelController>(&BuildPausePanel(runtime, canvas));
  menu.claimStarPanel = engine::RefTo<PanelController>(&BuildClaimStarPanel(runtime, canvas));
  menu.nextStagePanel = engine::RefTo<PanelController>(&BuildNextStagePanel(runtime, canvas));
  // Built last on the canvas: a purchase shows over the booster selection and the level.
  menu.buyBoosterPanel = engine::RefTo<PanelController>(&BuildBuyBoosterPanel(runtime, canvas));

  engine::Canvas& pack = ui::MakeCanvas(runtime, "NewPackCanvas", kNewPackSortingOrder);
  menu.newPackPanel = engine::RefTo<PanelController>(
      &BuildNewPackPanel(runtime, pack.Object(), BuildPackDisplay(runtime, gameplay)));
  pack.Object().SetActive(false);

  if (engine::SceneObject* levelScreen = gameplay.gameplay.Get())
    BuildInPlayBoosterButtons(runtime, *levelScreen);
  else
    engine::log::Warning("No level screen for the Hint and Shuffle buttons");
  return {main, pack};
}

}  // namespace brimlo
