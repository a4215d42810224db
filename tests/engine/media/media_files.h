#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace engine::testing {

inline std::filesystem::path WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file;
}

// Where the bright bar of a test video's picture starts on its middle row (-1: no bar).
inline int BarLeft(const Bitmap& picture) {
  for (int x = 0; x < picture.width; ++x) {
    if (picture.At(x, picture.height / 2)[0] > 180) return x;
  }
  return -1;
}

}  // namespace engine::testing
