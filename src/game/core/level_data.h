#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace brimlo {

// Level sizes and times: fixed tables for level indexes 0 to 29, milestone steps from 30 on.
struct LevelData {
  // Levels below this index read the per-level lists; later ones the milestone lists.
  static constexpr int32_t kFixedLevels = 30;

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

// Why the tables cannot be played, or "" when they can: each per-level list needs an entry for every
// fixed level, the milestone lists must not be empty, no entry may be negative, and the last fixed
// level's sets and time must be milestone steps, since the milestone positions start there.
std::string LevelDataProblem(const LevelData& data);

}  // namespace brimlo
