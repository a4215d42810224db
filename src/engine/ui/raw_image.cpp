/*
 * Replaces the shared picture and raises the version, even for an identical picture.
 */
#include "engine/ui/raw_image.h"

#include <utility>

namespace engine {

void RawImage::SetPicture(std::shared_ptr<const Bitmap> picture) {
  picture_ = std::move(picture);
  ++version_;
}

}  // namespace engine
