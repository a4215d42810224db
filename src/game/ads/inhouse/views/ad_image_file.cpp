/*
 * Puts a campaign's cached image on a RawImage, replacing the picture only after the element has a
 * file path and that file has decoded.
 */
#include "game/ads/inhouse/views/ad_image_file.h"

#include <memory>
#include <utility>

#include "engine/media/image_file.h"
#include "engine/platform/log.h"
#include "engine/ui/raw_image.h"

namespace brimlo {

bool ShowAdImage(engine::RawImage& image, const AdsElement& element, std::string_view what) {
  if (element.file.empty()) {
    engine::log::Warning("The in-house {} of campaign {} is not cached", what, element.id);
    return false;
  }
  engine::DecodedImage decoded = engine::DecodeImageFile(element.file);
  if (!decoded.bitmap) {
    engine::log::Warning("The in-house {} of campaign {} cannot be shown: {}", what, element.id,
                         decoded.error);
    return false;
  }
  // The decoded result is local, so its bitmap moves into a shared const one that outlives this
  // call.
  image.SetPicture(std::make_shared<const engine::Bitmap>(std::move(*decoded.bitmap)));
  return true;
}

}  // namespace brimlo
