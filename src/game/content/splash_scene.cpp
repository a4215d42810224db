#include "game/content/splash_scene.h"

#include "engine/scene/runtime.h"
#include "game/ads/ads_controller.h"
#include "game/ads/screens/build_ad_screens.h"
#include "game/core/data_controller.h"
#include "game/services/remote_config/remote_config_controller.h"

namespace brimlo {

void BuildSplashScene(engine::Runtime& runtime) {
  runtime.CreateObject("DataController").AddComponent<DataController>();
  runtime.CreateObject("RemoteConfigController").AddComponent<RemoteConfigController>();
  // The ad sources arrive as child objects of the controller; until then it finds nothing ready.
  runtime.CreateObject("AdsController").AddComponent<AdsController>();
  BuildAdScreens(runtime);
}

}  // namespace brimlo
