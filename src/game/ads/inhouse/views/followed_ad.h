#pragma once
#include <string>

#include "game/ads/inhouse/ads_campaign.h"

namespace engine {
class Runtime;
}

namespace brimlo {

// The player following an in-house ad: its campaign's link opens in the system's handler, and once
// the game has gone to the background (or lost the focus) and come back, one report tells the
// campaign server that the ad was followed. A return without a departure after the press reports
// nothing, and neither does a second return.
class FollowedAd {
 public:
  // Opens the element's link with `opener` (the program that opens links); an element without a
  // link is not followed.
  void Follow(const AdsElement& element, const std::string& opener);
  // The game going to the background (true) and coming back (false), losing the focus (false) and
  // getting it back (true): a return sends the report that is due, through the runtime's in-house ads.
  void ApplicationPaused(engine::Runtime& runtime, bool paused);
  void ApplicationFocused(engine::Runtime& runtime, bool focused) { ApplicationPaused(runtime, !focused); }

  // The player followed the ad and the report is still due.
  bool shouldUpdateAdsStatus = false;

 private:
  AdsElement followed_;
  bool left_ = false;
};

}  // namespace brimlo
