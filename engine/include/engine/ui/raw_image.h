#pragma once
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/bitmap.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"

namespace engine {

// A picture of the user interface that comes from outside the sprite atlas (a downloaded ad image,
// a video's current frame): drawn from a texture of its own, tinted by `color`. Contain keeps the
// picture's proportions inside the rect, centred, with the rest of the rect left empty (letterbox);
// Stretch fills the rect. Without a picture nothing is drawn. The picture's alpha is straight, as
// decoded pictures come.
class RawImage : public Graphic {
 public:
  enum class Fit { Stretch, Contain };
  Fit fit = Fit::Contain;

  // Shows `picture` from the next frame drawn; nullptr shows nothing.
  void SetPicture(std::shared_ptr<const Bitmap> picture);
  const std::shared_ptr<const Bitmap>& Picture() const { return picture_; }
  // Changes with every SetPicture, so the renderer uploads a picture only once.
  uint64_t Version() const { return version_; }

  // Where the picture shows on the screen: Fitted() into the rect of its object. Without a
  // picture, an empty rect at the centre of that rect; without a rect, an empty one at the origin.
  ScreenRect DrawnRect() const;
  // The part of `area` that a picture `pictureSize` across covers: all of it for Stretch; for
  // Contain the largest rect of the picture's proportions, centred. A picture with no width or
  // height covers an empty rect at the centre.
  static ScreenRect Fitted(const ScreenRect& area, glm::vec2 pictureSize, Fit fit);

 private:
  std::shared_ptr<const Bitmap> picture_;
  uint64_t version_ = 0;
};

}  // namespace engine
