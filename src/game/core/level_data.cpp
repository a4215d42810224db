/*
 * Checks whether a set of level tables can be played and returns the first problem found as text.
 * The order matters: list lengths and signs come first, since the later checks read first and last
 * entries and index by level. Single values follow, and the comparison with the available item
 * kinds comes last, using the same window and themed-share formulas as level_size.cpp.
 */
#include "game/core/level_data.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/core/level_size.h"
#include "game/core/unlocked_kinds.h"

namespace brimlo {
namespace {

// Holds a reference into the checked tables, so it must not outlive them.
struct NamedList {
  const char* name;
  const std::vector<int32_t>& list;
  bool perLevel;  // indexed by level, so it needs an entry for every fixed level
};

bool Contains(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool AnyAbove(const std::vector<int32_t>& list, int32_t most) {
  return std::any_of(list.begin(), list.end(), [most](int32_t v) { return v > most; });
}

// Why a fixed level past the first cannot draw its kinds, or "": a new player's unlocked kinds grow
// by each earlier level's unlocks, as far as the templates reach.
std::string FixedLevelKindsProblem(const LevelData& data, const ItemKindSupply& kinds) {
  // Starts at 1 because level 0 has no earlier level to read unlocks from; its set count is
  // checked separately.
  for (int32_t level = 1; level < LevelData::kFixedLevels; ++level) {
    const int32_t added = data.objectAddQty[static_cast<std::size_t>(level - 1)];
    const int32_t unlocked = UnlockedKinds::At(level, data, kinds.total);
    const int32_t sets = data.objectSetQty[static_cast<std::size_t>(level)];
    // After an unlock the window loses sets templates, so twice as many kinds as sets must be
    // unlocked. With the built-in tables, level index 2 has 14 sets and follows an unlock of 8, so
    // it needs at least 28; level index 1 follows none and needs just its 10.
    const KindWindow window = FixedLevelKindWindow(sets, unlocked, added);
    if (window.start < 0 || window.length < sets || window.start + window.length > kinds.total)
      return fmt::format("level index {} asks for {} kinds of the {} a new player has unlocked by then",
                         level, sets, unlocked);
  }
  return {};
}

// Why a level from kFixedLevels on cannot draw its kinds, or "".
std::string LaterLevelKindsProblem(const LevelData& data, const ItemKindSupply& kinds) {
  // With 237 kinds in all, the limit here is the 195 of kLaterLevelKinds.
  const int32_t ordinary = std::min(LevelData::kLaterLevelKinds, kinds.total);
  for (int32_t sets : data.objectMilestone) {
    if (sets > ordinary)
      return fmt::format("the step of {} sets in 'objectMilestone' asks for more kinds than the {} there are",
                         sets, ordinary);
    for (int32_t themed : {kinds.animal, kinds.letter}) {
      // Kinds the theme cannot supply must come from the ordinary ones: 90 sets with 36 animal
      // kinds leave 54 to find among the normal kinds.
      if (sets - ThemedKindsOf(sets, themed) > kinds.normal)
        return fmt::format(
            "the step of {} sets in 'objectMilestone' asks a themed level for more than the {} "
            "ordinary kinds",
            sets, kinds.normal);
    }
  }
  return {};
}

}  // namespace

std::string LevelDataProblem(const LevelData& data, const ItemKindSupply& kinds) {
  const NamedList lists[] = {
      {"objectSetQty", data.objectSetQty, true},    {"time", data.time, true},
      {"objectAddQty", data.objectAddQty, true},    {"objectMilestone", data.objectMilestone, false},
      {"timeMilestone", data.timeMilestone, false},
  };
  for (const NamedList& named : lists) {
    // Only per-level lists need 30 entries; a milestone list may have any length above zero.
    if (named.perLevel && named.list.size() < static_cast<std::size_t>(LevelData::kFixedLevels))
      return fmt::format("'{}' has {} entries, fewer than {}", named.name, named.list.size(),
                         LevelData::kFixedLevels);
    if (named.list.empty()) return fmt::format("'{}' is empty", named.name);
    if (std::any_of(named.list.begin(), named.list.end(), [](int32_t v) { return v < 0; }))
      return fmt::format("'{}' holds a negative entry", named.name);
  }
  // StepDifficultyCycle looks up these same last entries at level index 30 to find its starting
  // positions: 60 sets is position 8 in the built-in list, and 7 minutes is position 2.
  if (!Contains(data.objectMilestone, data.objectSetQty.back()))
    return "the last entry of 'objectSetQty' is not a step of 'objectMilestone'";
  if (!Contains(data.timeMilestone, data.time.back()))
    return "the last entry of 'time' is not a step of 'timeMilestone'";
  // The time lists are not checked for 0, because a time of 0 means no countdown.
  if (Contains(data.objectSetQty, 0)) return "'objectSetQty' holds a level of 0 sets";
  if (Contains(data.objectMilestone, 0)) return "'objectMilestone' holds a step of 0 sets";
  if (data.objectSetQty.front() != LevelData::kFirstLevelSets)
    return fmt::format("the first level has {} sets, not {}", data.objectSetQty.front(),
                       LevelData::kFirstLevelSets);
  if (AnyAbove(data.time, LevelData::kMaxMinutes) || AnyAbove(data.timeMilestone, LevelData::kMaxMinutes))
    return fmt::format("a time limit is longer than {} minutes", LevelData::kMaxMinutes);
  if (AnyAbove(data.objectAddQty, kinds.total))
    return fmt::format("'objectAddQty' unlocks more kinds at once than the {} there are", kinds.total);
  std::string problem = FixedLevelKindsProblem(data, kinds);
  // Runs only when the fixed levels pass, so an earlier problem is not overwritten.
  if (problem.empty()) problem = LaterLevelKindsProblem(data, kinds);
  return problem;
}

}  // namespace brimlo
