#pragma once
#include "engine/scene/component.h"

namespace brimlo {

// Keeps a screen-filling user-interface element clear of the banner strip: while the banner shows,
// the element's bottom edge stands on the strip, so that the buttons along the bottom of the menu
// and of a level stay in reach; without a banner it fills its parent again.
class BannerInset : public engine::Component {
 protected:
  void LateUpdate() override;

 private:
  float inset_ = 0;  // canvas units
};

}  // namespace brimlo
