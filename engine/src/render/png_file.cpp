#include "render/png_file.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <vector>

#include "engine/platform/log.h"

namespace engine {

bool WritePng(const std::filesystem::path& path, const Bitmap& picture) {
  if (picture.Empty()) {
    log::Error("No picture to write to {}", path.string());
    return false;
  }
  std::vector<uint8_t> rgb(static_cast<std::size_t>(picture.width) * picture.height * 3);
  for (std::size_t i = 0, j = 0; i < picture.pixels.size(); i += 4, j += 3) {
    rgb[j] = picture.pixels[i];
    rgb[j + 1] = picture.pixels[i + 1];
    rgb[j + 2] = picture.pixels[i + 2];
  }
  if (!stbi_write_png(path.string().c_str(), picture.width, picture.height, 3, rgb.data(),
                      picture.width * 3)) {
    log::Error("Cannot write the picture to {}", path.string());
    return false;
  }
  return true;
}

}  // namespace engine
