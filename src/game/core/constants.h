#pragma once

namespace brimlo::Constants {

// Preference-store key of the player record.
inline constexpr const char* PP_PLAYER_DATA = "PP_PLAYER_DATA";

}  // namespace brimlo::Constants
