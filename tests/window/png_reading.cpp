#include "png_reading.h"

#include "engine/media/image_file.h"

namespace brimlo::testing {

engine::Bitmap ReadPng(const std::filesystem::path& path) {
  // The game's own decoder, with room for any screenshot.
  engine::ImageLimits limits;
  limits.maxSide = 16384;
  limits.maxFileBytes = std::size_t{1} << 30;
  engine::DecodedImage decoded = engine::DecodeImageFile(path, limits);
  return decoded.bitmap ? std::move(*decoded.bitmap) : engine::Bitmap{};
}

}  // namespace brimlo::testing
