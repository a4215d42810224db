#include "game/ui/panel_controller.h"

#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/ui/main_menu_controller.h"

namespace brimlo {

void PanelController::OnOpen(PanelController* reOpen) {
  reOpenPanel = engine::RefTo(reOpen);
  force = false;
  // Its queue steps run inside this call: if it was the showing panel, the queue has moved on.
  if (reOpen) reOpen->OnClose();
  MainMenuController& menu = MainMenuController::Instance(GetRuntime());
  // Showing or waiting already (a tab pressed twice): it takes its one turn.
  if (menu.currentPanel == this || menu.Waits(*this)) return;
  menu.queuePanelsToOpen.push_back(engine::RefTo(this));
  menu.PopPanel();
}

void PanelController::OnOpenForce() {
  force = true;
  Init();
}

void PanelController::Init() {
  // Shown again while it closes: the pending hide would take it away while it is the showing panel.
  if (GetRuntime().Routines().IsRunning(CClose)) {
    StopRoutine(CClose);
    engine::AnimationPlayer* player = anim.Get();
    if (player && !player->DefaultState().empty()) player->Play(player->DefaultState());
  }
  Object().SetActive(true);
}

void PanelController::OnClose() {
  if (!Object().ActiveSelf() || GetRuntime().Routines().IsRunning(CClose)) return;
  if (Object().ActiveInHierarchy()) {
    CClose = StartRoutine(IOnClose());
    // After the closing is under way, so that a panel the queue shows again at once (its next
    // turn, or the panel to reopen) stops it.
    if (HandsQueueOn()) ReleaseQueue();
    return;
  }
  // Shown on a hidden canvas: no routine can run there, yet the queue must not stay held by it.
  if (HandsQueueOn()) ReleaseQueue();
  Object().SetActive(false);
}

engine::Routine PanelController::IOnClose() {
  if (engine::AnimationPlayer* player = anim.Get()) player->Play(kCloseState);
  co_await engine::WaitRealSeconds(kCloseSeconds);
  Object().SetActive(false);
}

void PanelController::Awake() {
  anim = engine::RefTo(Object().GetComponent<engine::AnimationPlayer>());
  if (!anim)
    engine::log::Warning("Panel {} has no animation player; it closes without animating", Object().Name());
}

void PanelController::OnDisable() {
  if (!Object().DestroyPending()) Object().SetActive(false);
}

bool PanelController::HandsQueueOn() const {
  // Forced over itself while it showed in turn (a shop tab, then a purchase short of gold), or
  // given its turn after being forced: it still holds the queue's place.
  return !force || MainMenuController::Instance(GetRuntime()).currentPanel == this;
}

void PanelController::ReleaseQueue() {
  MainMenuController& menu = MainMenuController::Instance(GetRuntime());
  if (PanelController* again = reOpenPanel.Get()) again->OnOpen();
  if (menu.currentPanel == this) menu.currentPanel.Reset();
  menu.PopPanel();
}

}  // namespace brimlo
