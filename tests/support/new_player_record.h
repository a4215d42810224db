#pragma once

namespace brimlo::testing {

// The stored text of a new player record: every key in its fixed order, no whitespace.
inline constexpr const char* kNewPlayerRecord =
    R"({"level":0,"gold":0,"stamina":0,"star":0,"boosterDatas":[],"objectMilestone":0,"timeMilestone":0,)"
    R"("loseCount":0,"winCount":0,"ufoCount":0,"music":true,"vibrate":true,"objectUnlocked":30,"coinWatchDay":0,)"
    R"("coinWatchCount":0,"coinFreeTimestamp":0.0,"coinFreeQty":-1,"tutorialState":0,"outOfBoxDailyDay":0,)"
    R"("outOfTimeDailyDay":0,"itemSpawnMode":0})";

}  // namespace brimlo::testing
