/*
 * Holds the preference key of the player record and the JSON texts used as default configuration.
 * Each text is split into adjacent literals that the compiler joins into one string, so commas
 * between entries must survive at the seams. The level text keeps the rules of LevelDataProblem on
 * list shape: 30 entries in each per-level list, and last entries (60 sets, 7 minutes) that occur
 * in the milestone lists.
 */
#pragma once

namespace brimlo::Constants {

// Preference-store key of the player record.
inline constexpr const char* PP_PLAYER_DATA = "PP_PLAYER_DATA";

// The built-in remote configuration records, used whenever the remote values are missing or
// unreadable.
inline constexpr const char* STR_LEVEL_DATA =
    R"({"objectSetQty":[3,10,14,12,12,16,18,20,20,30,26,26,26,26,26,26,26,26,26,40,26,33,26,33,26,33,26,50,35,60],)"
    R"("time":[0,5,7,6,6,10,12,8,8,20,14,13,12,11,10,9,8,6,5,20,12,13,6,12,4,4,3,15,11,7],)"
    R"("objectAddQty":[0,8,0,0,8,0,0,0,0,8,0,0,0,0,0,0,0,0,0,8,0,0,0,0,0,0,0,0,0,8],)"
    R"("objectMilestone":[20,25,30,35,40,45,50,55,60,65,70,75,80,85,90],)"
    R"("timeMilestone":[3,5,7,9,11,13,15,17,19,21,23,25,27,29,31]})";

// levelUnlock is a level index counted from 0, so Hint opens at index 4, the fifth level, then
// Shuffle at 9, Magnet at 14 and Timer at 19.
inline constexpr const char* STR_BOOSTER_DATA =
    R"([{"id":0,"name":"Magnet","levelUnlock":14,"price":300},{"id":1,"name":"Timer","levelUnlock":19,"price":300},)"
    R"({"id":2,"name":"Hint","levelUnlock":4,"price":100},{"id":3,"name":"Shuffle","levelUnlock":9,"price":100}])";

inline constexpr const char* STR_ADS_CONFIG = R"({"adsTime":90,"objectMin":20,"levelShow":2})";

// The two-line texts hold a raw line feed inside their strings.
inline constexpr const char* STR_PUSH_CONFIG =
    R"({"pushCount":3,"pushDays":[0,1,2,3,4,5,6],"pushTime":17.5,"pushTimeWeekend":6,)"
    R"("title":["🤗 Are you tired? 🤗","😍 Have good evening!!! 😍"],)"
    "\"des\":[\"Get a little RELAX before going home.\n😍Find Brimlo NOW!!!\","
    "\"Get a little FUNNY before starting your evening.\n😍Find Brimlo NOW!!!\"],"
    R"("titleWeekend":["🎮 It's a weekend time!!! 🕹"],)"
    "\"desWeekend\":[\"Get a little RELAX before starting your weekend.\n😍Find Brimlo NOW!!!\"]}";

inline constexpr const char* STR_SHOP_CONFIG = R"({"freeCoin":[40,50],"watchCoin":30})";

// The two chests hold equal numbers in separate objects, so changing one leaves the other alone.
inline constexpr const char* STR_CHEST_CONFIG =
    R"({"levelChest":{"coinMin":10,"coinMax":30,"boosterMin":1,"boosterMax":2,"chanceBooster2":20},)"
    R"("starChest":{"coinMin":10,"coinMax":30,"boosterMin":1,"boosterMax":2,"chanceBooster2":20}})";

}  // namespace brimlo::Constants
