#pragma once
#include <glm/glm.hpp>

namespace brimlo::BoxLayout {

// The box that holds the items, in world units: floor at y 0, centred on (0, 0, kCentreZ).
inline constexpr float kHalfWidth = 4.0f;  // inside, along x
inline constexpr float kHalfDepth = 6.0f;  // inside, along z, before the depth is fitted to the screen
inline constexpr float kWallHeight = 10.0f;
inline constexpr float kWallThickness = 1.0f;
inline constexpr float kCentreZ = 1.0f;
// Low enough that the first level's grid, which hangs a fixed drop below it, lies on the floor
// with the items' shadows right under them; the other levels' items fall from it into the box.
inline constexpr glm::vec3 kSpawnPoint{0.0f, 5.2f, kCentreZ};
inline constexpr glm::vec3 kCameraPosition{0.0f, 21.0f, -9.0f};
inline constexpr glm::vec3 kCameraTarget{0.0f, 0.0f, 2.2f};
inline constexpr float kCameraFieldOfView = 60.0f;
// The tray: seven slots across the top of the screen, at this depth in front of the camera. The row
// stands low enough that its band clears the level screen's top bar on wide windows too, and deep
// enough that an item fits the lighter well of its slot.
inline constexpr float kSlotRowFraction = 0.2f;
inline constexpr float kSlotDepth = 13.0f;

}  // namespace brimlo::BoxLayout
