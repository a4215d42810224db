#pragma once
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"

namespace engine {

// How a filled image shows part of itself: a bar growing sideways or upwards, or a pie growing
// around its centre.
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A picture of the user interface: the sprite of that name tinted by `color`. A filled image shows
// the `fillAmount` share of itself, the rest stays empty (progress bars, countdown circles).
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };

  std::string sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // From the left, the bottom, or the top going round; reversed: from the right, the top, or the
  // top going the other way.
  bool fillReversed = false;
  bool fillClockwise = true;  // radial fills only
  // 0 to 1; values outside show as the nearest end, and an unset value (NaN) as empty.
  float fillAmount = 1;

  // The share actually shown: 1 for a simple image.
  float Fill() const;
  // The part of the image's screen rect that a bar fill covers; the whole rect for a simple or a
  // radial image, whose pie the backend cuts from Fill().
  ScreenRect FilledRect() const;
};

}  // namespace engine
