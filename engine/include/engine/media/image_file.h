#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace engine {

// Bounds of a picture from outside (a downloaded ad image).
struct ImageLimits {
  int maxSide = 4096;
  std::size_t maxFileBytes = std::size_t{8} << 20;
};

struct DecodedImage {
  std::optional<Bitmap> bitmap;  // RGBA, rows from the top
  std::string error;             // otherwise, why not
};

// Decodes a PNG or a JPEG (no other format) from memory, refusing a picture wider or taller than
// the limit from its header, before any pixel memory is taken.
DecodedImage DecodeImage(std::string_view bytes, const ImageLimits& limits = {});
// The same from a regular file, refusing one larger than the limit before reading it.
DecodedImage DecodeImageFile(const std::filesystem::path& file, const ImageLimits& limits = {});

}  // namespace engine
