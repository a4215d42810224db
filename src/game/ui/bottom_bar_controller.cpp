#include "game/ui/bottom_bar_controller.h"

#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "game/ui/bottom_bar_btn.h"

namespace brimlo {

// The tabs are set after the bar is made, so its first tab idles at the start rather than on waking.
void BottomBarController::Start() {
  index = kFirstTab;
  if (BottomBarBtn* tab = Tab(index)) tab->SetAnim(BottomBarBtn::kIdle);
}

void BottomBarController::SwitchToIndex(int32_t newIndex) {
  if (newIndex == index) return;
  SwitchToIndex(newIndex, index);
}

void BottomBarController::SwitchToIndex(int32_t newIndex, int32_t oldIndex) {
  index = newIndex;
  if (BottomBarBtn* tab = Tab(newIndex)) tab->SetAnim(BottomBarBtn::kTabOn);
  if (oldIndex == -1) return;
  if (BottomBarBtn* tab = Tab(oldIndex)) tab->SetAnim(BottomBarBtn::kTabOff);
}

BottomBarBtn* BottomBarController::Tab(int32_t at) const {
  if (at < 0 || static_cast<std::size_t>(at) >= btns.size() || !btns[static_cast<std::size_t>(at)]) {
    engine::log::Warning("The bottom bar {} has no tab {}", Object().Name(), at);
    return nullptr;
  }
  return btns[static_cast<std::size_t>(at)].Get();
}

}  // namespace brimlo
