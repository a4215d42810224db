#pragma once
#include <cstdint>

namespace brimlo {

// Thresholds for full-screen ads that the ads controller holds with these built-in values; the
// present interstitial gate reads none of them.
struct AdsFullCondition {
  int32_t chapter = 1;
  int32_t level = 13;
  int32_t pauseThreshold = 5;
  int32_t failThreshold = 5;
  int32_t winThreshold = 3;
  int32_t giveUpThreshold = 1;
  int32_t adsCooldown = 0;
};

}  // namespace brimlo
