#pragma once
#include <cstdint>
#include <string>

namespace brimlo {

// The body of a status report to the campaign server: an in-house ad shown (act 1) or followed
// (act 2).
struct AdsCampaignStatus {
  std::string appId;
  std::string deviceId;
  std::string campId;
  int32_t os = 0;
  int32_t act = 0;
  int32_t type = 0;

  template <class V>
  void Fields(V& v) {
    v("appId", appId);
    v("deviceId", deviceId);
    v("campId", campId);
    v("os", os);
    v("act", act);
    v("type", type);
  }
};

}  // namespace brimlo
