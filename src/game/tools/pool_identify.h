#pragma once
#include <cstdint>
#include <memory>

#include "engine/scene/component.h"

namespace Torvik::Tools {

class Pool;

// Marks an instance that a Pool created, so that SmartPool::Despawn knows where it goes back to.
class PoolIdentify : public engine::Component {
 public:
  std::weak_ptr<Pool> pool;
  // How often the pool has handed the instance out; tells one use of it from the next.
  uint64_t spawnCount = 0;
};

}  // namespace Torvik::Tools
