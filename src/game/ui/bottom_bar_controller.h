#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace brimlo {

class BottomBarBtn;

// The menu's bottom tab bar: it only animates the selected and the deselected tab. Tab 1 is
// selected when the bar is created.
class BottomBarController : public engine::Component {
 public:
  static constexpr int32_t kFirstTab = 1;

  std::vector<engine::Ref<BottomBarBtn>> btns;  // in tab order
  int32_t index = kFirstTab;

  // Selects a tab; the selected one again changes nothing.
  void SwitchToIndex(int32_t newIndex);
  // Plays "TabOn" on the new tab and "TabOff" on the old one, unless the old one is -1.
  void SwitchToIndex(int32_t newIndex, int32_t oldIndex);

 protected:
  void Start() override;

 private:
  BottomBarBtn* Tab(int32_t at) const;
};

}  // namespace brimlo
