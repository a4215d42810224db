#pragma once
#include <string>

#include "engine/platform/url_opener.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "engine/scene/ref.h"
#include "engine/ui/raw_image.h"
#include "game/ads/inhouse/ads_campaign.h"
#include "game/ads/inhouse/views/followed_ad.h"
#include "game/ads/inhouse/views/inhouse_ad_hold.h"

namespace brimlo {

// A cached in-house image over the whole screen, as an interstitial: the game stands still behind it
// until the player closes it, with its control or the back key. Pressing the image follows the ad.
// An image that is missing or cannot be decoded leaves the view without it; it still opens and closes.
class QivoInterstitialAds : public engine::Component {
 public:
  AdsElement adsData;
  engine::Ref<engine::RawImage> adsImage;
  // The program that opens the campaign's link.
  std::string urlOpener = engine::kDefaultUrlOpener;

  // A copy of the template on the in-house ads' canvas, showing the element.
  static QivoInterstitialAds* Spawn(const engine::Prefab& interstitialTemplate, AdsElement element);
  void Init(AdsElement element) { adsData = std::move(element); }

  void OnClickAds();
  // Takes the view down and puts the game back; once only.
  void OnClickClose();
  bool ShouldUpdateAdsStatus() const { return followed_.shouldUpdateAdsStatus; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override { followed_.ApplicationPaused(paused); }
  void OnApplicationFocus(bool focused) override { followed_.ApplicationFocused(focused); }

 private:
  InhouseAdHold hold_;
  FollowedAd followed_;
  bool closed_ = false;
};

}  // namespace brimlo
