/*
 * Decodes pictures into bitmaps of four channels, or returns an error text without a bitmap.
 * DecodeImageFile checks the kind and size of a file, reads it and hands the bytes to DecodeImage,
 * which checks the sides in the header before it decodes. Errors about a file give its name
 * without its folder.
 */
#include "engine/media/image_file.h"

#include <fmt/format.h>
#include <stb/stb_image.h>

#include <cstring>
#include <limits>
#include <memory>
#include <system_error>

#include "engine/platform/regular_file.h"

namespace engine {
namespace {

DecodedImage Refused(std::string error) {
  return DecodedImage{std::nullopt, std::move(error)};
}

}  // namespace

DecodedImage DecodeImage(std::string_view bytes, const ImageLimits& limits) {
  if (bytes.empty()) return Refused("empty picture");
  // stb_image takes the length as an int, which a larger size would not fit.
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    return Refused("picture too large");
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  // Only the header is read here, so a picture with too long a side is refused before memory is
  // taken for its pixels; 4096 by 4096 would need 64 MiB.
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
    return Refused(fmt::format("unreadable picture header ({})", stbi_failure_reason()));
  }
  if (width <= 0 || height <= 0 || width > limits.maxSide || height > limits.maxSide) {
    return Refused(
        fmt::format("picture of {}x{} over the limit of {} a side", width, height, limits.maxSide));
  }
  // The 4 asks for RGBA whatever the file holds, and the handle frees stb_image's buffer on
  // return.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(data, length, &width, &height, &channels, 4), &stbi_image_free);
  if (!pixels) return Refused(fmt::format("damaged picture ({})", stbi_failure_reason()));
  Bitmap bitmap(width, height);
  // The length comes from the bitmap, so this relies on it holding four bytes a pixel, as the
  // decoded buffer does.
  std::memcpy(bitmap.pixels.data(), pixels.get(), bitmap.pixels.size());
  return DecodedImage{std::move(bitmap), {}};
}

DecodedImage DecodeImageFile(const std::filesystem::path& file, const ImageLimits& limits) {
  const std::string name = file.filename().string();
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return Refused(fmt::format("no picture file {}", name));
  const auto size = std::filesystem::file_size(file, error);
  if (error) return Refused(fmt::format("cannot read the picture {}: {}", name, error.message()));
  if (size > limits.maxFileBytes) {
    return Refused(
        fmt::format("picture {} of {} bytes over the limit of {}", name, size, limits.maxFileBytes));
  }
  std::string bytes;
  std::string readError;
  // Comparing with the size found earlier refuses a file that was cut short in between, instead of
  // decoding part of it.
  if (!ReadRegularFileHead(file, static_cast<std::size_t>(size), Symlinks::Follow, bytes, readError) ||
      bytes.size() != size) {
    return Refused(fmt::format("cannot read the picture {}", name));
  }
  DecodedImage decoded = DecodeImage(bytes, limits);
  if (!decoded.bitmap) decoded.error = fmt::format("{}: {}", name, decoded.error);
  return decoded;
}

}  // namespace engine
