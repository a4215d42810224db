#pragma once

namespace Torvik::Tools {

// Implemented by a component of a pooled template that wants to hear when the pool hands out its
// instance; it is told before the instance is placed and activated.
class ISpawnable {
 public:
  virtual ~ISpawnable() = default;
  virtual void OnSpawn() = 0;
};

}  // namespace Torvik::Tools
