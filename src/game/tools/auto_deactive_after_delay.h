#pragma once
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace Torvik::Tools {

// Hands its object back to the pool `delay` seconds of game time after each activation (an object
// that did not come from a pool is only hidden).
class AutoDeActiveAfterDelay : public engine::Component {
 public:
  float delay = 0;

 protected:
  void OnEnable() override;

 private:
  engine::Routine AutoDeActive();
};

}  // namespace Torvik::Tools
