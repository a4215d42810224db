#pragma once
#include <memory>

#include "engine/scene/component.h"

namespace Torvik::Tools {

class Pool;

// Marks an instance that a Pool created, so that SmartPool::Despawn knows where it goes back to.
class PoolIdentify : public engine::Component {
 public:
  std::weak_ptr<Pool> pool;
};

}  // namespace Torvik::Tools
