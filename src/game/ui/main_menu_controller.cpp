#include "game/ui/main_menu_controller.h"

namespace brimlo {

void MainMenuController::PopPanel() {
  if (currentPanel) return;
  while (!queuePanelsToOpen.empty()) {
    const engine::Ref<PanelController> next = queuePanelsToOpen.front();
    queuePanelsToOpen.pop_front();
    // A panel destroyed while it waited is passed over.
    PanelController* panel = next.Get();
    if (!panel) continue;
    currentPanel = next;
    panel->Init();
    return;
  }
}

}  // namespace brimlo
