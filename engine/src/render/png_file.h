#pragma once
#include <filesystem>

#include "engine/render/bitmap.h"

namespace engine {

// Writes the picture as an RGB PNG (alpha is dropped: a screenshot is opaque). False, logged, when
// the file cannot be written.
bool WritePng(const std::filesystem::path& path, const Bitmap& picture);

}  // namespace engine
