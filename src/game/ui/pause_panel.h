#pragma once
#include "game/ui/panel_controller.h"

namespace brimlo {

// The paused level: resume it, retry it from the booster selection, or go home.
class PausePanel : public PanelController {
 public:
  // The booster selection for the same level; its Play starts the level anew.
  void OnRetry();
};

}  // namespace brimlo
