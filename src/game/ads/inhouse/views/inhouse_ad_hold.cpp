/*
 * Stops the game and switches the menu canvas's render mode as a pair of calls, with standStill_
 * telling whether a hold is in force.
 */
#include "game/ads/inhouse/views/inhouse_ad_hold.h"

#include "game/ui/main_menu_controller.h"

namespace brimlo {

void InhouseAdHold::Hold(engine::Runtime& runtime) {
  // A second hold would save the switched mode as the one to restore.
  if (standStill_.Holding()) return;
  standStill_.Hold(runtime);
  // Before the gameplay scene there is no menu to switch.
  const MainMenuController* menu = MainMenuController::Existing(runtime);
  menuCanvas_ = menu ? menu->mCanvas : engine::Ref<engine::Canvas>{};
  if (!menuCanvas_) return;
  menuMode_ = menuCanvas_->renderMode;
  menuCanvas_->renderMode = engine::RenderMode::ScreenSpaceCamera;
}

void InhouseAdHold::Release(engine::Runtime& runtime) {
  if (!standStill_.Holding()) return;
  standStill_.Release(runtime);
  // Checked again, since the canvas may have gone meanwhile.
  if (menuCanvas_) menuCanvas_->renderMode = menuMode_;
  menuCanvas_.Reset();
}

}  // namespace brimlo
