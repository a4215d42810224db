#pragma once
#include <cstdint>
#include <optional>

#include "game/core/level_data.h"
#include "game/core/player_data.h"

namespace brimlo {

// How big and how long the player's next level is.
struct LevelSize {
  int32_t sets = 0;         // sets of three items
  int64_t timeSeconds = 0;  // 0: no countdown
};

// Levels below 30 read their entry of the per-level lists; later ones the milestone steps at the
// player's positions, plus min(90, 30 × loseCount − 60) seconds while loseCount is 3 or more.
// Stored positions outside the lists (the lists may have shrunk since) read the nearest end.
LevelSize ReadLevelSize(const LevelData& tables, const PlayerData& player);

// The templates a fixed level (below 30, after the first) draws its kinds from: all `unlocked` ones,
// or, on the first level after new kinds came (`addedBefore` is not 0), the `unlocked` − `sets`
// templates from index `sets` − 1 on.
struct KindWindow {
  int32_t start = 0;
  int32_t length = 0;
};
KindWindow FixedLevelKindWindow(int32_t sets, int32_t unlocked, int32_t addedBefore);
// The window brought inside a catalogue of `catalogue` templates and, where it holds fewer than
// `sets` of them, grown at its end and then at its start until it does; none when the whole
// catalogue holds fewer.
std::optional<KindWindow> FitKindWindow(KindWindow window, int32_t sets, int32_t catalogue);

// How many of a themed level's kinds are themed: 70 % of its sets, cut toward zero, as far as the
// themed kinds reach; the rest are ordinary.
int32_t ThemedKindsOf(int32_t sets, int32_t themedKinds);

}  // namespace brimlo
