#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace brimlo {

// The game's sound effects and its music, synthesized on first use and shared for the rest of the run:
// "tapObject", the combo steps "1" to "8", "starCollect", "gameReward", "softFail", "play",
// "openChest", "button", "tapButton", "Arlam" and the looping "BGM1".
const std::vector<std::shared_ptr<const engine::AudioClip>>& SoundClips();

}  // namespace brimlo
