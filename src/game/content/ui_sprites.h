#pragma once

namespace engine {
class SpriteLibrary;
}

namespace brimlo {

// The game's icons for the user interface, drawn in code: "star", "sets", "clock", "pause",
// "coin", "chest", "gift", "heart", "play", "close", "check", "lock", "settings", "shop", "home",
// "badge", "ufo", "coin_pile", "coin_video", the switches "sound_on", "sound_off", "vibrate_on",
// "vibrate_off", and the boosters "magnet", "timer", "hint", "shuffle"; the stretchable buttons
// "button", "button_green", "boosterButton" and "watch_video"; and the chests (chest_sprites.h). Icons are
// white with grey shading where a tint should show, so an image's colour colours them.
void RegisterUiSprites(engine::SpriteLibrary& library);

}  // namespace brimlo
