/*
 * Judges parsed records by fixed bounds and by how their fields fit together, and answers with a
 * text on the first problem or an empty one. The range checks chain through FirstProblem, where
 * the order of calls decides which problem is reported and Take hands over the text at the end.
 * Nothing is corrected here, so one bad field condemns the whole record.
 */
#include "game/services/remote_config/remote_record_checks.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "game/core/item_kind_counts.h"

namespace brimlo {
namespace {

using namespace RemoteBounds;

// Keeps the first problem found; later checks then change nothing.
class FirstProblem {
 public:
  // Both bounds are allowed values; they are 64-bit, so every int32_t value and bound fits.
  FirstProblem& Within(std::string_view field, int64_t value, int64_t least, int64_t most) {
    return Require(value >= least && value <= most,
                   [&] { return fmt::format("'{}' is {}, outside {} to {}", field, value, least, most); });
  }
  FirstProblem& EachWithin(std::string_view field, const std::vector<int32_t>& list, int64_t least,
                           int64_t most) {
    // An empty list passes; of several bad values the first is reported.
    for (int32_t value : list) {
      Require(value >= least && value <= most,
              [&] { return fmt::format("'{}' holds {}, outside {} to {}", field, value, least, most); });
    }
    return *this;
  }
  template <class Describe>
  FirstProblem& Require(bool kept, Describe describe) {
    // describe is called just for the first failure, so passing checks build no message.
    if (problem_.empty() && !kept) problem_ = describe();
    return *this;
  }
  std::string Take() { return std::move(problem_); }

 private:
  std::string problem_;
};

// Each maximum takes its minimum as lower bound: coinMin 50 with coinMax 40 reports coinMax as 40,
// outside 50 to 1000000, while equal values pass.
std::string SubProblem(std::string_view chest, const ChestSubConfigRemote& range) {
  const auto field = [chest](std::string_view name) { return fmt::format("{}.{}", chest, name); };
  return FirstProblem()
      .Within(field("coinMin"), range.coinMin, 0, kMaxAmount)
      .Within(field("coinMax"), range.coinMax, range.coinMin, kMaxAmount)
      .Within(field("boosterMin"), range.boosterMin, 0, kMaxAmount)
      .Within(field("boosterMax"), range.boosterMax, range.boosterMin, kMaxAmount)
      .Within(field("chanceBooster2"), range.chanceBooster2, 0, 100)
      .Take();
}

// 23.5 passes and 24 does not; a NaN fails both comparisons and is refused too.
bool IsHourOfDay(float hour) {
  return hour >= 0 && hour < kHoursPerDay;
}

// Days outside 0 to 6 count as weekdays here; EachWithin reports them before that matters.
bool IsWeekend(int32_t day) {
  return day == 0 || day == 6;
}

}  // namespace

std::string RecordProblem(const LevelData& data) {
  return LevelDataProblem(data, kItemKindCounts);
}

std::string RecordProblem(const std::vector<Booster>& boosters) {
  FirstProblem problem;
  // An empty list is refused here, since the loop below would find nothing wrong with it.
  problem.Require(!boosters.empty(), [] { return "the list holds no booster"; });
  for (const Booster& booster : boosters) {
    const auto field = [&](std::string_view name) {
      return fmt::format("{} of booster {}", name, booster.id);
    };
    problem.Within(field("price"), booster.price, 0, kMaxAmount)
        .Within(field("levelUnlock"), booster.levelUnlock, 0, kMaxCount);
  }
  return problem.Take();
}

std::string RecordProblem(const AdsConfigRemote& config) {
  return FirstProblem()
      .Within("adsTime", config.adsTime, 0, kMaxAdsSeconds)
      .Within("objectMin", config.objectMin, 0, kMaxCount)
      .Within("levelShow", config.levelShow, 0, kMaxCount)
      .Take();
}

std::string RecordProblem(const PushNotiConfigRemote& config) {
  const auto& days = config.pushDays;
  const bool weekdays = std::any_of(days.begin(), days.end(), [](int32_t d) { return !IsWeekend(d); });
  const bool weekends = std::any_of(days.begin(), days.end(), IsWeekend);
  // With pushCount at 0 the days and texts may be missing or uneven, but the ranges and hours must
  // still hold. A count of 1 with pushDays 1 and 6 sets both flags above, so neither title nor
  // titleWeekend may be empty, and the equal lengths demand the same of des and desWeekend.
  const bool pushes = config.pushCount > 0;
  return FirstProblem()
      .Within("pushCount", config.pushCount, 0, kMaxPushCount)
      .EachWithin("pushDays", days, 0, 6)
      .Require(IsHourOfDay(config.pushTime),
               [&] { return fmt::format("'pushTime' is {}, not an hour of the day", config.pushTime); })
      .Require(IsHourOfDay(config.pushTimeWeekend),
               [&] {
                 return fmt::format("'pushTimeWeekend' is {}, not an hour of the day",
                                    config.pushTimeWeekend);
               })
      .Require(!pushes || !days.empty(), [] { return "'pushDays' is empty while 'pushCount' is not 0"; })
      .Require(!pushes || config.title.size() == config.des.size(),
               [] { return "'title' and 'des' differ in length"; })
      .Require(!pushes || config.titleWeekend.size() == config.desWeekend.size(),
               [] { return "'titleWeekend' and 'desWeekend' differ in length"; })
      .Require(!pushes || !weekdays || !config.title.empty(),
               [] { return "'pushDays' holds a weekday but 'title' is empty"; })
      .Require(!pushes || !weekends || !config.titleWeekend.empty(),
               [] { return "'pushDays' holds a weekend day but 'titleWeekend' is empty"; })
      .Take();
}

// An empty freeCoin passes, as there is no value to test.
std::string RecordProblem(const ShopConfigRemote& config) {
  return FirstProblem()
      .EachWithin("freeCoin", config.freeCoin, 0, kMaxAmount)
      .Within("watchCoin", config.watchCoin, 0, kMaxAmount)
      .Take();
}

std::string RecordProblem(const ChestConfigRemote& config) {
  std::string problem = SubProblem("levelChest", config.levelChest);
  // starChest is examined once levelChest has passed, so here too the first problem is the one
  // reported.
  if (problem.empty()) problem = SubProblem("starChest", config.starChest);
  return problem;
}

}  // namespace brimlo
