#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brimlo {

// One kind of ad as the program fixes it: how many may be shown in one counting period, and how long
// after the last show the next may come.
struct AdsSetting {
  std::string adsName = "default";
  int32_t adsQuota = 1;
  int32_t adsCooldown = 1800;  // seconds
};

// The last setting of that name, or a setting "default" with quota 1 and cooldown 1800 s.
inline AdsSetting FindAdsSetting(const std::vector<AdsSetting>& settings, std::string_view name) {
  AdsSetting found;
  for (const AdsSetting& setting : settings)
    if (setting.adsName == name) found = setting;
  return found;
}

}  // namespace brimlo
