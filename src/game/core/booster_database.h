#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/routine/routine.h"
#include "game/core/booster.h"
#include "game/tools/singleton.h"

namespace brimlo {

// The gameplay scene's copy of the booster catalogue, taken once from the remote configuration as
// soon as that holds one, and its lookups.
class BoosterDatabase : public Torvik::Tools::Singleton<BoosterDatabase> {
 public:
  // The first booster with this id, or null (also before loading).
  const Booster* GetBooster(int32_t id) const;
  // The first booster with exactly this name (case-sensitive), or null.
  const Booster* GetBooster(std::string_view name) const;

  const std::vector<Booster>& Boosters() const { return boosters; }

 protected:
  void Start() override;

 private:
  engine::Routine ILoadBoosters();

  std::vector<Booster> boosters;
};

}  // namespace brimlo
