#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"

namespace brimlo {

// The card of one full-screen test ad: a pulsing mark, a bar that fills over the ad's length, the
// whole seconds left, and the close control once the time is over. It lies on the ad's root object,
// which covers the screen and keeps every tap from what lies behind.
class FullScreenAdView : public engine::Component {
 public:
  engine::Ref<engine::UiRect> pulse;
  engine::Ref<engine::Image> imgProgress;
  engine::Ref<engine::TextLabel> txtCountdown;
  engine::Ref<engine::Button> btnCloseAd;

  // Draws the ad `elapsed` real seconds into its `seconds`.
  void Step(double elapsed, double seconds);
};

}  // namespace brimlo
