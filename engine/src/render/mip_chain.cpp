/*
 * Builds a texture's smaller levels on the CPU with a box filter, each level made from the one
 * before it.
 */
#include "render/mip_chain.h"

#include <algorithm>
#include <utility>

namespace engine {

Bitmap HalfSize(const Bitmap& picture) {
  Bitmap half(std::max(1, picture.width / 2), std::max(1, picture.height / 2));
  for (int y = 0; y < half.height; ++y)
    for (int x = 0; x < half.width; ++x) {
      const int x0 = 2 * x, y0 = 2 * y;
      // The clamp matters only for a side of 1 pixel, whose single row or column then counts
      // twice.
      const int x1 = std::min(x0 + 1, picture.width - 1), y1 = std::min(y0 + 1, picture.height - 1);
      uint8_t* out = half.At(x, y);
      for (int c = 0; c < 4; ++c) {
        const int sum =
            picture.At(x0, y0)[c] + picture.At(x1, y0)[c] + picture.At(x0, y1)[c] + picture.At(x1, y1)[c];
        // Adding 2 rounds to nearest: 1, 1, 2, 2 sum to 6 and give 2, not 1.
        out[c] = static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  return half;
}

std::vector<Bitmap> MipChain(Bitmap picture) {
  std::vector<Bitmap> levels;
  if (picture.Empty()) return levels;
  levels.push_back(std::move(picture));
  while (levels.back().width > 1 || levels.back().height > 1) levels.push_back(HalfSize(levels.back()));
  return levels;
}

}  // namespace engine
