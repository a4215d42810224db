/*
 * Holds the bitmap an element shows and works out where it lands: DrawnRect passes the laid-out
 * area and the bitmap's size to Fitted.
 */
#include "engine/ui/raw_image.h"

#include <algorithm>
#include <utility>

#include "engine/ui/ui_rect.h"

namespace engine {

void RawImage::SetPicture(std::shared_ptr<const Bitmap> picture) {
  picture_ = std::move(picture);
  ++version_;
}

ScreenRect RawImage::DrawnRect() const {
  const UiRect* rect = Layout();
  if (!rect) return {};
  const glm::vec2 pictureSize = picture_ ? glm::vec2(picture_->width, picture_->height) : glm::vec2(0.0f);
  return Fitted(rect->Rect(), pictureSize, fit);
}

ScreenRect RawImage::Fitted(const ScreenRect& area, glm::vec2 pictureSize, Fit fit) {
  const glm::vec2 centre = area.Centre();
  // A missing picture arrives as size zero; returning here also avoids dividing by zero below.
  if (pictureSize.x <= 0 || pictureSize.y <= 0) return {centre, centre};
  if (fit == Fit::Stretch) return area;
  const glm::vec2 room = area.Size();
  // The smaller ratio fits both sides: 200x100 in 100x100 scales by 0.5 to 100x50.
  const glm::vec2 shown = pictureSize * std::min(room.x / pictureSize.x, room.y / pictureSize.y);
  return {centre - shown * 0.5f, centre + shown * 0.5f};
}

}  // namespace engine
