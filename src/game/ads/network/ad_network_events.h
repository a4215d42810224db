#pragma once
#include <string>

#include "engine/scene/event.h"
#include "game/ads/network/ad_error.h"

namespace brimlo {

// What the ad network reports, always on the game thread and never inside the call that caused it.
struct RewardedVideoEvents {
  engine::Event<> opened;
  engine::Event<const std::string&> clicked;  // placement
  engine::Event<> closed;
  engine::Event<bool> availabilityChanged;
  engine::Event<> started;
  engine::Event<> ended;
  engine::Event<const std::string&> rewarded;  // placement
  engine::Event<const AdError&> showFailed;
};

struct InterstitialEvents {
  engine::Event<> ready;
  engine::Event<const AdError&> loadFailed;
  engine::Event<> showSucceeded;
  engine::Event<const AdError&> showFailed;
  engine::Event<> clicked;
  engine::Event<> opened;
  engine::Event<> closed;
};

struct BannerEvents {
  engine::Event<> loaded;
  engine::Event<const AdError&> loadFailed;
  engine::Event<> clicked;
  engine::Event<> screenPresented;
  engine::Event<> screenDismissed;
  engine::Event<> leftApplication;
};

}  // namespace brimlo
