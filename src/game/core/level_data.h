#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace brimlo {

// Level sizes and times: fixed tables for level indexes 0 to 29, milestone steps from 30 on.
struct LevelData {
  // Levels below this index read the per-level lists; later ones the milestone lists.
  static constexpr int32_t kFixedLevels = 30;
  // The first level is the tutorial's grid of nine items.
  static constexpr int32_t kFirstLevelSets = 3;
  // Levels from kFixedLevels on draw their ordinary kinds from this many first templates.
  static constexpr int32_t kLaterLevelKinds = 195;
  // The longest time limit in minutes a table may give.
  static constexpr int32_t kMaxMinutes = 24 * 60;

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

// How many item kinds the box's templates hold, by kind of item.
struct ItemKindSupply {
  int32_t total = 0;  // every kind, themed ones included
  int32_t normal = 0;
  int32_t animal = 0;
  int32_t letter = 0;
};

// Why the tables cannot be played, or "" when they can: each per-level list needs an entry for every
// fixed level, the milestone lists must not be empty, no entry may be negative, and the last fixed
// level's sets and time must be milestone steps, since the milestone positions start there. Every
// level has at least one set, the first exactly kFirstLevelSets, no time limit is longer than
// kMaxMinutes, and no level asks for more kinds than the templates in `kinds` can give it: the fixed
// levels from the kinds a new player has unlocked plus those the tables unlock on the way, the later
// ones from the first kLaterLevelKinds templates or, on a themed level, from the themed and the
// ordinary kinds.
std::string LevelDataProblem(const LevelData& data, const ItemKindSupply& kinds);

}  // namespace brimlo
