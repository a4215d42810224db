/*
 * Feeds hand-built snapshots of a level to the invariant checks, with no game running. A sound
 * snapshot serves as the base, and each case spoils one thing in a fresh copy of it. The check
 * must accept the copy before the damage and describe the fault after it. The limit on a level's
 * length takes a small clock value instead and is tested on its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "game/autoplay/invariants/invariant_checks.h"

namespace brimlo {
namespace {

using Check = std::optional<std::string> (*)(const PlaySnapshot&);

PlaySnapshot::Item InBox() {
  PlaySnapshot::Item item;
  item.boxEntries = 1;
  item.active = true;
  item.touchable = true;
  return item;
}

// A sound level in play: three items in the box, one in the tray, one flying back, one pooled, one
// the magnet took (inactive, still in the box list, pooled), the current panel shown.
PlaySnapshot Sound() {
  PlaySnapshot state;
  state.items = {InBox(), InBox(), InBox()};
  PlaySnapshot::Item tray;
  tray.trayEntries = 1;
  tray.active = true;
  PlaySnapshot::Item flying;
  flying.active = true;
  PlaySnapshot::Item pooled;
  pooled.pooled = true;
  PlaySnapshot::Item magnetTook = pooled;
  magnetTook.boxEntries = 1;
  // The cases below reach in by index: 0 to 2 lie in the box, 3 in the tray, 4 is flying, 5 is
  // pooled and 6 is the one the magnet took. Append new items at the end, or the cases spoil the
  // wrong one.
  state.items.insert(state.items.end(), {tray, flying, pooled, magnetTook});
  state.trayCount = 1;
  state.currentPanel = PlaySnapshot::Panel{"ClaimStarPanel", true};
  state.record.gold = 10;
  return state;
}

// One way to spoil the sound state, with a piece of the text the check must then report.
struct BrokenCase {
  const char* name;
  Check check;
  std::function<void(PlaySnapshot&)> breakIt;
  const char* detail;
};

TEST(InvariantChecks, EachCheckFindsItsBrokenStateAndPassesTheSoundOne) {
  const BrokenCase cases[] = {
      {"a tray of 8", InvariantChecks::Tray, [](PlaySnapshot& s) { s.trayCount = 8; }, "8 items"},
      {"an item in the box and the tray", InvariantChecks::ItemPlaces,
       [](PlaySnapshot& s) { s.items[0].trayEntries = 1; }, "in 2 places"},
      {"an item twice in the tray", InvariantChecks::ItemPlaces,
       [](PlaySnapshot& s) { s.items[3].trayEntries = 2; }, "in 2 places"},
      {"a tray item also pooled", InvariantChecks::ItemPlaces,
       [](PlaySnapshot& s) { s.items[3].pooled = true; }, "in 2 places"},
      {"a landed item in no list", InvariantChecks::ItemPlaces,
       [](PlaySnapshot& s) { s.items[4].touchable = true; }, "in 0 places"},
      {"a NaN position", InvariantChecks::ItemPositions,
       [](PlaySnapshot& s) { s.items[1].position.y = std::numeric_limits<float>::quiet_NaN(); }, "nan"},
      {"an item far outside the world", InvariantChecks::ItemPositions,
       [](PlaySnapshot& s) { s.items[2].position.y = -1000; }, "-1000"},
      {"a hidden current panel", InvariantChecks::CurrentPanel,
       [](PlaySnapshot& s) { s.currentPanel->shown = false; }, "ClaimStarPanel"},
      {"negative gold", InvariantChecks::Record, [](PlaySnapshot& s) { s.record.gold = -100; },
       "gold is -100"},
      {"negative stars", InvariantChecks::Record, [](PlaySnapshot& s) { s.record.star = -1; }, "stars"},
      {"negative hints", InvariantChecks::Record, [](PlaySnapshot& s) { s.record.boosters[2] = -1; }, "hint"},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so damage from one never reaches the next.
    PlaySnapshot state = Sound();
    // Passing here first proves that the finding below comes from the damage alone.
    EXPECT_EQ(c.check(state), std::nullopt);
    c.breakIt(state);
    const auto found = c.check(state);
    ASSERT_TRUE(found.has_value());
    EXPECT_NE(found->find(c.detail), std::string::npos) << *found;
  }
}

TEST(InvariantChecks, ALevelEndsWithinItsTimeWhatWasAddedAndAMargin) {
  using InvariantChecks::LevelClock;
  // The values are whether a level runs, the seconds played, the countdown and the seconds added.
  // Here the level is 30 s over its 120 s, which the margin forgives; the next line is 280 s over
  // and is reported.
  EXPECT_EQ(InvariantChecks::LevelTime({true, 150, 120, 0}), std::nullopt);
  EXPECT_TRUE(InvariantChecks::LevelTime({true, 400, 120, 0}).has_value());
  // With 240 s added the allowance is 360 s before the margin, so 400 s is 40 s over and passes.
  EXPECT_EQ(InvariantChecks::LevelTime({true, 400, 120, 240}), std::nullopt) << "four continues of 60 s";
  EXPECT_EQ(InvariantChecks::LevelTime({false, 10000, 120, 0}), std::nullopt) << "no level runs";
  EXPECT_EQ(InvariantChecks::LevelTime({true, 400, 0, 0}), std::nullopt) << "no countdown: a larger budget";
  EXPECT_TRUE(InvariantChecks::LevelTime({true, 10000, 0, 0}).has_value());
}

}  // namespace
}  // namespace brimlo
