#pragma once
#include <cstdint>
#include <vector>

namespace brimlo {

// Level sizes and times: fixed tables for level indexes 0 to 29, milestone steps from 30 on.
struct LevelData {
  std::vector<int32_t> objectSetQty;
  std::vector<int32_t> time;
  std::vector<int32_t> objectAddQty;
  std::vector<int32_t> objectMilestone;
  std::vector<int32_t> timeMilestone;

  template <class V>
  void Fields(V& v) {
    v("objectSetQty", objectSetQty);
    v("time", time);
    v("objectAddQty", objectAddQty);
    v("objectMilestone", objectMilestone);
    v("timeMilestone", timeMilestone);
  }
};

}  // namespace brimlo
