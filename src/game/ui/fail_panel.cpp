/*
 * Passes the panel's ad request on as an interstitial.
 */
#include "game/ui/fail_panel.h"

#include "game/ads/ads_controller.h"

namespace brimlo {

void FailPanel::OnShowAds() {
  AdsController::Instance(GetRuntime()).ShowInterstitial(0);
}

}  // namespace brimlo
