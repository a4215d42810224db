#pragma once

namespace engine {
class SpriteLibrary;
}

namespace brimlo {

// The game's icons for the user interface, drawn in code: "star", "sets", "clock", "pause",
// "coin", "chest", "gift", "heart", "play", "close", "check", "lock", "settings", and the boosters
// "magnet", "timer", "hint", "shuffle"; the stretchable buttons "button", "button_green" and
// "boosterButton". Icons are white with grey shading where a tint should show, so an image's colour
// colours them.
void RegisterUiSprites(engine::SpriteLibrary& library);

}  // namespace brimlo
