/*
 * Packs the picture to RGB, encodes it in memory and only then writes the file, so a failed
 * encoding never touches the path. The image writer's implementation is compiled here too, which
 * only one source file of a program may do.
 */
#include "render/png_file.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <string>
#include <vector>

#include "engine/platform/file_write.h"
#include "engine/platform/log.h"

namespace engine {

bool WritePng(const std::filesystem::path& path, const Bitmap& picture) {
  if (picture.Empty()) {
    log::Error("No picture to write to {}", path.string());
    return false;
  }
  // The cast comes first so that the whole product is computed in size_t, not int.
  std::vector<uint8_t> rgb(static_cast<std::size_t>(picture.width) * picture.height * 3);
  for (std::size_t i = 0, j = 0; i < picture.pixels.size(); i += 4, j += 3) {
    rgb[j] = picture.pixels[i];
    rgb[j + 1] = picture.pixels[i + 1];
    rgb[j + 2] = picture.pixels[i + 2];
  }
  std::string png;
  const auto collect = [](void* into, void* bytes, int size) {
    static_cast<std::string*>(into)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
  };
  std::string error = "the picture cannot be encoded";
  // A failed encoding skips WriteFile, so the text above is logged.
  if (!stbi_write_png_to_func(collect, &png, picture.width, picture.height, 3, rgb.data(),
                              picture.width * 3) ||
      !WriteFile(path, png, error)) {
    log::Error("Cannot write the picture to {}: {}", path.string(), error);
    return false;
  }
  return true;
}

}  // namespace engine
