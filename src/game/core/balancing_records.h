#pragma once
#include <memory>
#include <vector>

#include "game/core/booster.h"
#include "game/core/level_data.h"
#include "game/core/push_noti_config_remote.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace brimlo {

// The balancing records the start-up, the difficulty steps, the booster catalogue and the reminders
// read. Each call gives the record current at that moment; it stays whole and unchanged for as long
// as the caller holds it.
class BalancingRecords {
 public:
  virtual ~BalancingRecords() = default;

  virtual std::shared_ptr<const LevelData> levelData() const = 0;
  virtual std::shared_ptr<const std::vector<Booster>> boosterData() const = 0;
  virtual std::shared_ptr<const PushNotiConfigRemote> pushConfig() const = 0;
};

// The keeper of the records: the live one in the loaded scenes, or a new one carrying the built-in
// defaults when there is none. Defined by the remote configuration, which fetches the records.
BalancingRecords& CurrentBalancingRecords(engine::Runtime& runtime);

}  // namespace brimlo
