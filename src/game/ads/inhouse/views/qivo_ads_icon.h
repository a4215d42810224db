#pragma once
#include <cstdint>

#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "game/ads/inhouse/views/followable_ad.h"

namespace brimlo {

// A cached in-house icon in a menu screen: invisible at first, it waits `delay` seconds of game time
// while it is shown (so it waits on while an in-house ad holds the game), then shows one icon image
// picked at random, framed by its border, and reports it shown. With no icon cached, or one that
// cannot be decoded, it hides itself instead. Pressing it follows the ad.
class QivoAdsIcon : public FollowableAd {
 public:
  engine::Ref<engine::RawImage> adsImage;
  engine::Ref<engine::Image> adsImageBorder;
  engine::Ref<engine::Button> btnIcon;
  int32_t delay = 10;

  // Whether the delay is over and an icon shows.
  bool Shown() const { return shown_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetOpacity(float alpha);
  void ShowOne();

  double waited_ = 0;
  bool decided_ = false;
  bool shown_ = false;
};

}  // namespace brimlo
