#pragma once
#include "game/ui/panel_controller.h"

namespace brimlo {

// The level is lost for good: from here the player retries or goes home.
class FailPanel : public PanelController {
 public:
  // Asks for an interstitial on the way out.
  void OnShowAds();
};

}  // namespace brimlo
