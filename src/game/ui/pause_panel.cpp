/*
 * Retrying closes the pause panel first, then queues the booster selection if there is one.
 */
#include "game/ui/pause_panel.h"

#include "game/ui/main_menu_controller.h"

namespace brimlo {

void PausePanel::OnRetry() {
  OnClose();
  if (PanelController* select = MainMenuController::Instance(GetRuntime()).selectBoosterPanel.Get())
    select->OnOpen();
}

}  // namespace brimlo
