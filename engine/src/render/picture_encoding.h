#pragma once
#include <string>

#include "engine/render/bitmap.h"

namespace engine {

// The bytes of a PNG file of the picture (RGBA), or of a JPEG one (alpha dropped; quality 1 to 100).
// Empty when the picture is empty or cannot be encoded.
std::string EncodePng(const Bitmap& picture);
std::string EncodeJpeg(const Bitmap& picture, int quality);

}  // namespace engine
