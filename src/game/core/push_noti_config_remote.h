#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace brimlo {

// The reminder schedule and texts from the remote configuration.
struct PushNotiConfigRemote {
  int32_t pushCount = 0;
  std::vector<int32_t> pushDays;  // 0 = Sunday to 6 = Saturday
  float pushTime = 0;             // hour of the day on weekdays, fractional
  float pushTimeWeekend = 0;
  std::vector<std::string> title;
  std::vector<std::string> titleWeekend;
  std::vector<std::string> des;
  std::vector<std::string> desWeekend;

  template <class V>
  void Fields(V& v) {
    v("pushCount", pushCount);
    v("pushDays", pushDays);
    v("pushTime", pushTime);
    v("pushTimeWeekend", pushTimeWeekend);
    v("title", title);
    v("des", des);
    v("titleWeekend", titleWeekend);
    v("desWeekend", desWeekend);
  }
};

}  // namespace brimlo
