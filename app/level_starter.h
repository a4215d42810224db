#pragma once
#include "engine/scene/component.h"

namespace brimlo::app {

// Starts a chosen level once the start-up has loaded the gameplay scene and the player record, as
// a press of the main menu's Play would: the record's level becomes `level`, the tutorial counts as
// done past the first level, and the menu's Play starts the level (NewGame directly without a
// menu). Then it removes itself. The designers' and tests' way
// straight into play (--start-level).
class LevelStarter : public engine::Component {
 public:
  int level = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  int framesWaited_ = 0;
};

}  // namespace brimlo::app
