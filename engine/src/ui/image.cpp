/*
 * Works out how much of an image is shown. Fill turns the stored amount into a fraction, and
 * FilledRect cuts the laid-out rectangle to it along one axis.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_rect.h"

namespace engine {

float Image::Fill() const {
  if (type == Type::Simple) return 1;
  // clamp would let NaN through, as comparisons with it are false.
  if (std::isnan(fillAmount)) return 0;
  return std::clamp(fillAmount, 0.0f, 1.0f);
}

ScreenRect Image::FilledRect() const {
  const UiRect* layout = Layout();
  if (!layout) return {};
  ScreenRect rect = layout->Rect();
  // A radial fill is no smaller rectangle, so the full area comes back uncut.
  if (type == Type::Simple || fillMethod == FillMethod::Radial360) return rect;
  const float fill = Fill();
  if (fillMethod == FillMethod::Horizontal) {
    const float width = rect.Size().x * fill;
    if (fillReversed)
      rect.min.x = rect.max.x - width;
    else
      rect.max.x = rect.min.x + width;
  } else {
    // Screen y grows downwards: a bar filling upwards keeps its bottom edge.
    const float height = rect.Size().y * fill;
    if (fillReversed)
      rect.max.y = rect.min.y + height;
    else
      rect.min.y = rect.max.y - height;
  }
  return rect;
}

}  // namespace engine
