#include "game/content/splash_scene.h"

#include "engine/scene/runtime.h"
#include "game/ads/ads_controller.h"
#include "game/ads/inhouse/build_qivo_ads_controller.h"
#include "game/ads/inhouse/cross_promo_settings.h"
#include "game/ads/mediation_ads_controller.h"
#include "game/ads/network/ad_network_settings.h"
#include "game/ads/network/simulated_ad_network.h"
#include "game/ads/screens/ad_screens.h"
#include "game/ads/screens/build_ad_screens.h"
#include "game/core/data_controller.h"
#include "game/services/remote_config/remote_config_controller.h"

namespace brimlo {

void BuildSplashScene(engine::Runtime& runtime) {
  runtime.CreateObject("DataController").AddComponent<DataController>();
  runtime.CreateObject("RemoteConfigController").AddComponent<RemoteConfigController>();
  // The ad sources are child objects of the controller, the mediation source first; the controller
  // collects them when it starts, after the scene is built.
  engine::SceneObject& ads = runtime.CreateObject("AdsController");
  ads.AddComponent<AdsController>();
  AdScreens& screens = BuildAdScreens(runtime);
  if (AdNetworkSettings::ReadMode(runtime.Platform().GetSettings()) != AdsMode::Simulated) return;
  runtime.Module<SimulatedAdNetwork>().SetPresenter(&screens);
  runtime.CreateObject("MediationAdsController", &ads).AddComponent<MediationAdsController>();
  // The in-house ads are the second source, and only where a campaign server is set.
  if (!CrossPromoSettings::Read(runtime.Platform().GetSettings()).Enabled()) return;
  BuildQivoAdsController(runtime.CreateObject("QivoAdsController", &ads));
}

}  // namespace brimlo
