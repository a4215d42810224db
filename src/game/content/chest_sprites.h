#pragma once

namespace engine {
class SpriteLibrary;
}

namespace brimlo {

// The chests' pictures, drawn in code in their own colours (their images are not tinted): the
// wooden level chest "chest_level" and the blue star chest "chest_star", each shut and open
// ("…_open", the lid up over a heap of gold); the chest buttons' stretchable backgrounds
// "chest_bg" and, glowing, "chest_bg_ready"; and their progress bars "chest_bar" and
// "chest_bar_ready".
void RegisterChestSprites(engine::SpriteLibrary& library);

}  // namespace brimlo
