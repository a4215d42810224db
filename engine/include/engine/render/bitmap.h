#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// An 8-bit RGBA picture in memory, rows from the top: decals, sprites and rendered text on their way
// to the GPU.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4, premultiplied by nothing

  Bitmap() = default;
  // Transparent black.
  Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

  bool Empty() const { return width <= 0 || height <= 0; }
  uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

}  // namespace engine
