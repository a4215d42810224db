#pragma once
#include <optional>
#include <string>

#include "game/autoplay/invariants/play_snapshot.h"

// The rules of the game that must hold in every frame. Each check says what it found broken, or
// nothing when the rule holds.
namespace brimlo::InvariantChecks {

// The tray never holds more items than it has slots.
std::optional<std::string> Tray(const PlaySnapshot& state);
// Every item is in exactly one place: the box, the tray, on its way somewhere, or its pool.
std::optional<std::string> ItemPlaces(const PlaySnapshot& state);
// Every item in play stands at a finite point inside the world.
std::optional<std::string> ItemPositions(const PlaySnapshot& state);
// The main menu's current panel shows.
std::optional<std::string> CurrentPanel(const PlaySnapshot& state);
// Gold, stars and boosters never go below zero.
std::optional<std::string> Record(const PlaySnapshot& state);

// How long the level in play has run, against what it may take.
struct LevelClock {
  bool running = false;
  double seconds = 0;    // game seconds in play, the pause panel's time aside
  int timeLimit = 0;     // seconds of countdown at the start; 0 for a level without one
  int addedSeconds = 0;  // what continues and the Timer added
};
// A level ends within its time and what was added, with a margin; a level without a countdown within
// a generous budget.
std::optional<std::string> LevelTime(const LevelClock& clock);

}  // namespace brimlo::InvariantChecks
