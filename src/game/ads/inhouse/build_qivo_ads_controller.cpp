/*
 * Adds the in-house ads client to a scene object and gives it a video and an interstitial template
 * for each of the two orientations.
 */
#include "game/ads/inhouse/build_qivo_ads_controller.h"

#include "engine/scene/scene_object.h"
#include "game/ads/inhouse/qivo_ads_controller.h"
#include "game/ads/inhouse/views/inhouse_view_templates.h"

namespace brimlo {

QivoAdsController& BuildQivoAdsController(engine::SceneObject& object) {
  auto& client = object.AddComponent<QivoAdsController>();
  client.landscapeVideoAdsTemplate = QivoVideoAdsTemplate(AdOrientation::Landscape);
  // The client's "vertical" templates are the ones built for the portrait orientation.
  client.verticalVideoAdsTemplate = QivoVideoAdsTemplate(AdOrientation::Portrait);
  client.landscapeInterstitialAdsTemplate = QivoInterstitialAdsTemplate(AdOrientation::Landscape);
  client.verticalInterstitialAdsTemplate = QivoInterstitialAdsTemplate(AdOrientation::Portrait);
  return client;
}

}  // namespace brimlo
