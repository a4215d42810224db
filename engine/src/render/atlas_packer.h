#pragma once
#include <optional>

#include <glm/glm.hpp>

namespace engine {

// Places rectangles on a texture in rows (shelves), left to right and top to bottom, with a gap
// between them so that filtering never mixes neighbours.
class AtlasPacker {
 public:
  AtlasPacker(int width, int height, int gap) : width_(width), height_(height), gap_(gap) {}

  // The top-left corner for a rectangle of that size; none when it does not fit anywhere.
  std::optional<glm::ivec2> Place(int width, int height);
  void Clear();

 private:
  int width_;
  int height_;
  int gap_;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  int cursorX_ = 0;
};

}  // namespace engine
