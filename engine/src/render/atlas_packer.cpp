/*
 * Packs greedily in one pass: the cursor only moves right and then down, so space left behind on a
 * shelf stays unused until Clear.
 */
#include "render/atlas_packer.h"

#include <algorithm>

namespace engine {

std::optional<glm::ivec2> AtlasPacker::Place(int width, int height) {
  const int w = width + gap_, h = height + gap_;
  if (width <= 0 || height <= 0 || w > width_ || h > height_) return std::nullopt;
  if (cursorX_ + w > width_) {
    shelfY_ += shelfHeight_;
    shelfHeight_ = 0;
    cursorX_ = 0;
  }
  if (shelfY_ + h > height_) return std::nullopt;
  // With a gap of 2, the first rectangle lands at (1, 1).
  const glm::ivec2 at(cursorX_ + gap_ / 2, shelfY_ + gap_ / 2);
  cursorX_ += w;
  shelfHeight_ = std::max(shelfHeight_, h);
  return at;
}

void AtlasPacker::Clear() {
  shelfY_ = shelfHeight_ = cursorX_ = 0;
}

}  // namespace engine
