#pragma once
#include <glm/glm.hpp>

#include "game/content/ui_builder.h"

namespace engine {
class Runtime;
}

namespace brimlo {

class GameplayController;
class ItemController;

// Where the level screen's parts stand, in canvas units, so that what shows over a level can keep
// clear of them.
namespace HudLayout {

inline constexpr float kTopBarHeight = 230;
// The combo caption and bar: their top this far below the tray's row, and their height.
inline constexpr float kComboAreaTop = 110;
inline constexpr float kComboAreaHeight = 130;
// The Hint and Shuffle buttons: their size, and their bottom edge above the screen's (or the
// banner's) bottom edge.
inline constexpr float kBoosterButtonSize = 180;
inline constexpr float kBoosterButtonsBottom = 90;
inline constexpr float kBoosterButtonsTop = kBoosterButtonsBottom + kBoosterButtonSize;

// An element centred across the screen, its top `top` units below the tray's row.
ui::Place BelowTray(glm::vec2 size, float top);

}  // namespace HudLayout

// The head-up display of a level: level caption, stars, time, set count, combo caption and bar,
// the pause button, the points rewards fly between, and the cover over the box in the menu.
void BuildGameplayHud(engine::Runtime& runtime, GameplayController& gameplay, ItemController& items);

}  // namespace brimlo
