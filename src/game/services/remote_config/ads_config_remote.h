#pragma once
#include <cstdint>

namespace brimlo {

// Ad pacing from the remote configuration.
struct AdsConfigRemote {
  int32_t adsTime = 0;    // least game seconds between two interstitials
  int32_t objectMin = 0;  // collected sets between two interstitial requests
  int32_t levelShow = 0;  // lowest level index with interstitials and the banner

  template <class V>
  void Fields(V& v) {
    v("adsTime", adsTime);
    v("objectMin", objectMin);
    v("levelShow", levelShow);
  }
};

}  // namespace brimlo
