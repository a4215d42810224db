#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// Every event, parameter and user property the game reports, spelled as the analytics reports
// expect them.
namespace brimlo::Analytics {

inline constexpr std::string_view EVENT_START = "Start";
inline constexpr std::string_view EVENT_USE_ITEM = "UseItem";
inline constexpr std::string_view EVENT_RESET_SLOT = "ResetSlot";
inline constexpr std::string_view EVENT_ADD_TIME = "AddTime";
inline constexpr std::string_view EVENT_BUY_MAGNET = "BuyMagnet";
inline constexpr std::string_view EVENT_BUY_TIMER = "BuyTimer";
inline constexpr std::string_view EVENT_BUY_SUGGEST = "BuySuggest";
inline constexpr std::string_view EVENT_BUY_MIXER = "BuyMixer";
inline constexpr std::string_view EVENT_OPEN_LEVEL_CHEST = "OpenLevelChest";
inline constexpr std::string_view EVENT_OPEN_STAR_CHEST = "OpenStarChest";
inline constexpr std::string_view EVENT_WATCH_VIDEO = "WatchVideo";
inline constexpr std::string_view EVENT_GET_FREE_COIN = "GetFreeCoin";
inline constexpr std::string_view EVENT_FULL_AD = "Full_ad";

inline constexpr std::string_view PARAM_LEVEL = "level";
inline constexpr std::string_view PARAM_SOURCE = "source";

// Values of "source": the booster used ("UseItem") and the reward paid ("WatchVideo").
inline constexpr std::string_view SOURCE_MIXER = "mixer";
inline constexpr std::string_view SOURCE_SUGGEST = "suggest";
inline constexpr std::string_view SOURCE_MAGNET = "magnet";
inline constexpr std::string_view SOURCE_TIMER = "timer";
inline constexpr std::string_view SOURCE_GET_COIN_SHOP = "getCoinShop";
inline constexpr std::string_view SOURCE_ADD_STAR = "addStar";

inline constexpr std::string_view USER_PROPERTY_AD_USER = "ad_user";
inline constexpr std::string_view AD_USER_TIER2 = "tier2";  // at most 5 rewarded videos on the device
inline constexpr std::string_view AD_USER_TIER3 = "tier3";  // from the sixth on

// The event of buying booster 0 (Magnet), 1 (Timer), 2 (Hint) or 3 (Shuffle) for gold; other ids
// send none.
std::optional<std::string_view> BuyBoosterEvent(int32_t boosterId);

}  // namespace brimlo::Analytics
