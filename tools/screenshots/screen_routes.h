#pragma once
#include <filesystem>

#include <glm/glm.hpp>

// The ways through the game to each screen of the documentation, as a player takes them. Each writes
// its pictures into the out folder and returns false, logged, when the game did not get there.
namespace brimlo::screenshots {

// A player of a few days with a level chest ready: the main menu, that chest before and after
// opening, the shop, the booster selection, a level in play with a few items in the tray, and the
// tray filled with seven kinds (the out-of-box panel).
bool ShootMenuAndLevel(glm::ivec2 size, const std::filesystem::path& out);
// A short level won with time to spare: the star claim with its multiplier, then the pack of new
// item kinds that the level unlocks.
bool ShootClaimStar(glm::ivec2 size, const std::filesystem::path& out);
// A player well into the game meets the test ads: a rewarded video for coins on the main menu, a
// level with the banner below the tray, and the interstitial that a pause brings.
bool ShootAds(glm::ivec2 size, const std::filesystem::path& out);
// The same player with the game's own ads from a campaign server on this machine, the ad network
// filling nothing: the menu with the in-house icon, an in-house video during its countdown, and the
// in-house interstitial that a pause brings.
bool ShootInHouseAds(glm::ivec2 size, const std::filesystem::path& out);

}  // namespace brimlo::screenshots
