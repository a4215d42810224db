#pragma once
#include "game/ads/inhouse/views/followable_ad.h"
#include "game/ads/inhouse/views/inhouse_ad_hold.h"

namespace brimlo {

// A full-screen in-house view: it holds the game from its opening to its closing, and a view
// destroyed while up (the game quits) lets the game go.
class FullScreenInhouseAd : public FollowableAd {
 protected:
  // Holds the game; the back key is read from here on.
  void Open();
  // Destroys the view and puts the game back; false when it was closed already.
  bool TakeDown();
  bool BackPressed() const;
  void OnDestroy() override;

 private:
  InhouseAdHold hold_;
  bool closed_ = false;
};

}  // namespace brimlo
