/*
 * Shows a cached image full screen: Spawn fills the copy through Init before activating it, Start
 * holds the game and decodes the image, and Update maps the back key to closing.
 */
#include "game/ads/inhouse/views/qivo_interstitial_ads.h"

#include <utility>

#include "game/ads/inhouse/views/ad_image_file.h"
#include "game/ads/inhouse/views/inhouse_ad_canvas.h"

namespace brimlo {

QivoInterstitialAds* QivoInterstitialAds::Spawn(engine::Runtime& runtime,
                                                const engine::Prefab& interstitialTemplate,
                                                AdsElement element) {
  return SpawnInhouseView<QivoInterstitialAds>(runtime, interstitialTemplate, std::move(element));
}

void QivoInterstitialAds::Start() {
  Open();
  // In the template this object also carries the follow button, so a failed image leaves only
  // closing.
  if (adsImage && !ShowAdImage(*adsImage, adsData, "interstitial")) adsImage->Object().SetActive(false);
}

void QivoInterstitialAds::Update() {
  if (BackPressed()) OnClickClose();
}

}  // namespace brimlo
