#pragma once
#include <string>

#include "engine/platform/url_opener.h"
#include "engine/scene/component.h"
#include "game/ads/inhouse/ads_campaign.h"
#include "game/ads/inhouse/views/followed_ad.h"

namespace brimlo {

// An in-house view the player can follow to its campaign's link; the follow is reported once the
// player comes back to the game.
class FollowableAd : public engine::Component {
 public:
  AdsElement adsData;
  // The program that opens the campaign's link.
  std::string urlOpener = engine::kDefaultUrlOpener;

  void OnClickAds() { followed_.Follow(adsData, urlOpener); }
  bool ShouldUpdateAdsStatus() const { return followed_.shouldUpdateAdsStatus; }

 protected:
  void OnApplicationPause(bool paused) override { followed_.ApplicationPaused(GetRuntime(), paused); }
  void OnApplicationFocus(bool focused) override { followed_.ApplicationFocused(GetRuntime(), focused); }

 private:
  FollowedAd followed_;
};

}  // namespace brimlo
