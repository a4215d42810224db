/*
 * Encodes pictures in memory: the image writer passes its output to AppendTo, which gathers it in
 * the string given as context.
 */
#include "render/picture_encoding.h"

// The writer's implementation is compiled in png_file.cpp.
#include <stb/stb_image_write.h>

namespace engine {
namespace {

// May run many times for one picture, so it appends.
void AppendTo(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

std::string EncodePng(const Bitmap& picture) {
  std::string bytes;
  // The stride of width * 4 bytes needs rows packed without padding.
  if (picture.Empty() || !stbi_write_png_to_func(&AppendTo, &bytes, picture.width, picture.height, 4,
                                                 picture.pixels.data(), picture.width * 4)) {
    return {};
  }
  return bytes;
}

std::string EncodeJpeg(const Bitmap& picture, int quality) {
  std::string bytes;
  if (picture.Empty() || !stbi_write_jpg_to_func(&AppendTo, &bytes, picture.width, picture.height, 4,
                                                 picture.pixels.data(), quality)) {
    return {};
  }
  return bytes;
}

}  // namespace engine
