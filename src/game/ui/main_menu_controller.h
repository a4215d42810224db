#pragma once
#include <deque>

#include "engine/scene/ref.h"
#include "game/tools/singleton.h"
#include "game/ui/panel_controller.h"

namespace brimlo {

// The menu controller of the gameplay scene. It holds the one panel queue of the game: the panels
// waiting to be shown and the queued panel showing now, and a reference to each panel of the game.
class MainMenuController : public Torvik::Tools::Singleton<MainMenuController> {
 public:
  // Panels waiting to be shown, first in, first out.
  std::deque<engine::Ref<PanelController>> queuePanelsToOpen;
  // The queued panel that shows now; none when no queued panel shows.
  engine::Ref<PanelController> currentPanel;

  // The single scene instance of each panel, set by the scene.
  engine::Ref<PanelController> selectBoosterPanel, buyBoosterPanel, outOfBoxPanel, outOfTimePanel, failPanel,
      claimStarPanel, nextStagePanel, pausePanel, chestPanel, shopPanel, newPackPanel;

  // Shows the panel at the head of the queue when no queued panel shows; at most one per call.
  void PopPanel();
};

}  // namespace brimlo
