/*
 * Polls the balancing records once a frame until the booster catalogue has entries, then serves id
 * and name lookups from its own copy by linear search.
 */
#include "game/core/booster_database.h"

#include <algorithm>

#include "game/core/balancing_records.h"

namespace brimlo {

void BoosterDatabase::Start() {
  StartRoutine(ILoadBoosters());
}

engine::Routine BoosterDatabase::ILoadBoosters() {
  for (;;) {
    const auto catalogue = CurrentBalancingRecords(GetRuntime()).boosterData();
    if (!catalogue->empty()) {
      // Taken once: a catalogue fetched later does not reach this scene, and pointers given out by
      // GetBooster stay valid because nothing refills the list.
      boosters = *catalogue;
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

const Booster* BoosterDatabase::GetBooster(int32_t id) const {
  auto found = std::find_if(boosters.begin(), boosters.end(), [id](const Booster& b) { return b.id == id; });
  return found == boosters.end() ? nullptr : &*found;
}

const Booster* BoosterDatabase::GetBooster(std::string_view name) const {
  auto found =
      std::find_if(boosters.begin(), boosters.end(), [name](const Booster& b) { return b.name == name; });
  return found == boosters.end() ? nullptr : &*found;
}

}  // namespace brimlo
