#pragma once
#include <utility>

#include "engine/scene/prefab.h"
#include "engine/scene/ref.h"
#include "engine/ui/raw_image.h"
#include "game/ads/inhouse/ads_campaign.h"
#include "game/ads/inhouse/views/full_screen_inhouse_ad.h"

namespace brimlo {

// A cached in-house image over the whole screen, as an interstitial: the game stands still behind it
// until the player closes it, with its control or the back key. Pressing the image follows the ad.
// An image that is missing or cannot be decoded leaves the view without it; it still opens and closes.
class QivoInterstitialAds : public FullScreenInhouseAd {
 public:
  engine::Ref<engine::RawImage> adsImage;

  // A copy of the template on the in-house ads' canvas, showing the element.
  static QivoInterstitialAds* Spawn(engine::Runtime& runtime, const engine::Prefab& interstitialTemplate,
                                    AdsElement element);
  void Init(AdsElement element) { adsData = std::move(element); }

  // Takes the view down and puts the game back; once only.
  void OnClickClose() { TakeDown(); }

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace brimlo
