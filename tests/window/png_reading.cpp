#include "png_reading.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <cstring>

namespace brimlo::testing {

engine::Bitmap ReadPng(const std::filesystem::path& path) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
  if (!pixels) return {};
  engine::Bitmap picture(width, height);
  std::memcpy(picture.pixels.data(), pixels, picture.pixels.size());
  stbi_image_free(pixels);
  return picture;
}

}  // namespace brimlo::testing
