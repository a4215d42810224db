/*
 * Holds the names under which the game's scenes are registered and loaded.
 */
#pragma once

namespace brimlo::SceneNames {

inline constexpr const char* Splash = "Splash";
inline constexpr const char* Gameplay = "Gameplay";

}  // namespace brimlo::SceneNames
