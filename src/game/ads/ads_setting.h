#pragma once
#include <cstdint>
#include <string>

namespace brimlo {

// One kind of ad as the program fixes it: how many may be shown in one counting period, and how long
// after the last show the next may come.
struct AdsSetting {
  std::string adsName = "default";
  int32_t adsQuota = 1;
  int32_t adsCooldown = 1800;  // seconds
};

}  // namespace brimlo
