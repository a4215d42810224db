/*
 * Follow arms a single report and opens the link, and ApplicationPaused, which focus changes reach
 * as well, notes the departure and then sends that report on the return.
 */
#include "game/ads/inhouse/views/followed_ad.h"

#include "engine/platform/log.h"
#include "engine/platform/url_opener.h"
#include "game/ads/inhouse/qivo_ads_controller.h"

namespace brimlo {

void FollowedAd::Follow(const AdsElement& element, const std::string& opener) {
  if (element.targetUrl.empty()) {
    engine::log::Warning("The in-house ad of campaign {} has no link to follow", element.id);
    return;
  }
  // The report names this copy, whatever the view's element becomes later.
  followed_ = element;
  shouldUpdateAdsStatus = true;
  left_ = false;
  engine::OpenUrl(element.targetUrl, opener);
}

void FollowedAd::ApplicationPaused(engine::Runtime& runtime, bool paused) {
  if (paused) {
    left_ = shouldUpdateAdsStatus;
    return;
  }
  if (!shouldUpdateAdsStatus || !left_) return;
  // Cleared before reporting, so the pause and focus events of one return report once.
  shouldUpdateAdsStatus = false;
  left_ = false;
  QivoAdsController::Instance(runtime).UpdateAdsCampaign(followed_.id, QivoAdsController::kActFollowed,
                                                         followed_.TypeNumber());
}

}  // namespace brimlo
