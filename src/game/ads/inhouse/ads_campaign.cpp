#include "game/ads/inhouse/ads_campaign.h"

#include <algorithm>

namespace brimlo {

bool AdsElement::IsVideo() const {
  return type == media_kind::kPortraitVideo || type == media_kind::kLandscapeVideo;
}

int32_t AdsElement::TypeNumber() const {
  // The server's codes are one or two plain digits; a sign, a space or a longer text is no kind.
  if (type.empty() || type.size() > 2 ||
      !std::ranges::all_of(type, [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  int32_t number = 0;
  for (const char digit : type) number = number * 10 + (digit - '0');
  return number;
}

bool AdsCampaignCollection::IsCampaignNew(const AdsCampaign& campaign) const {
  if (!result) return true;
  return std::ranges::none_of(*result, [&](const AdsCampaign& known) {
    return known.id == campaign.id && known.time == campaign.time;
  });
}

}  // namespace brimlo
