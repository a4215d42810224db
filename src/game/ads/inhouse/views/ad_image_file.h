#pragma once
#include <string_view>

#include "game/ads/inhouse/ads_campaign.h"

namespace engine {
class RawImage;
}

namespace brimlo {

// Decodes the element's cached image into `image`; false, with a log line naming `what` and the
// campaign, when the file is missing or is not a picture the game accepts.
bool ShowAdImage(engine::RawImage& image, const AdsElement& element, std::string_view what);

}  // namespace brimlo
