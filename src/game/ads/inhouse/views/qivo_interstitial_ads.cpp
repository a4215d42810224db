#include "game/ads/inhouse/views/qivo_interstitial_ads.h"

#include <utility>

#include "engine/input/key_input.h"
#include "engine/scene/runtime.h"
#include "game/ads/inhouse/views/ad_image_file.h"
#include "game/ads/inhouse/views/inhouse_ad_canvas.h"

namespace brimlo {

QivoInterstitialAds* QivoInterstitialAds::Spawn(const engine::Prefab& interstitialTemplate,
                                                AdsElement element) {
  return SpawnInhouseView<QivoInterstitialAds>(interstitialTemplate, std::move(element));
}

void QivoInterstitialAds::Start() {
  hold_.Hold(GetRuntime());
  // The back key is read from the first frame on.
  GetRuntime().Module<engine::KeyInput>();
  if (adsImage && !ShowAdImage(*adsImage, adsData, "interstitial")) adsImage->Object().SetActive(false);
}

void QivoInterstitialAds::Update() {
  if (GetRuntime().Module<engine::KeyInput>().PressedThisFrame(engine::Key::Back)) OnClickClose();
}

void QivoInterstitialAds::OnClickAds() {
  followed_.Follow(adsData, urlOpener);
}

void QivoInterstitialAds::OnClickClose() {
  if (closed_) return;
  closed_ = true;
  GetRuntime().Destroy(Object());
  hold_.Release(GetRuntime());
}

void QivoInterstitialAds::OnDestroy() {
  hold_.Release(GetRuntime());
}

}  // namespace brimlo
