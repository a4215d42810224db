#pragma once

namespace engine {
class Runtime;
}

namespace brimlo {

class GameplayController;
class ItemController;

// The head-up display of a level: level caption, stars, time, set count, combo caption and bar,
// the pause button, the points rewards fly between, and the cover over the box in the menu.
void BuildGameplayHud(engine::Runtime& runtime, GameplayController& gameplay, ItemController& items);

}  // namespace brimlo
