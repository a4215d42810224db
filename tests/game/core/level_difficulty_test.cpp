/*
 * Runs StepDifficultyCycle over a table of player states and compares the whole resulting state.
 * Each row names the random branch it needs as a predicate over a generator; a search finds a seed
 * that meets it, and a second generator with that seed then hands the step the same values. This
 * works only while the predicates take the same kinds of draw in the same order as the step. The
 * last test goes through DataController with a seeded fixture.
 */
#include "game/core/level_difficulty.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/json_record.h"
#include "game/core/constants.h"
#include "game/core/data_controller.h"
#include "support/game_fixture.h"

namespace brimlo {
namespace {

using Draws = std::function<bool(engine::Random&)>;

// The first seed whose draws, in the order the step takes them, meet `wanted`: a case names the
// draws it needs rather than a seed.
uint64_t SeedWhose(const Draws& wanted) {
  // Every seed gets a fresh generator, since a predicate uses up draws. The search starts at 1, so
  // the 0 returned after a failure is never a found seed.
  for (uint64_t seed = 1; seed < 100000; ++seed) {
    engine::Random random(seed);
    if (wanted(random)) return seed;
  }
  ADD_FAILURE() << "no seed gives these draws";
  return 0;
}

// EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
LevelData DefaultTables() {
  LevelData tables;
  EXPECT_TRUE(engine::json::ReadRecord(Constants::STR_LEVEL_DATA, tables));
  return tables;
}

Draws Low() {
  return [](engine::Random& r) { return r.Value() < 0.5f; };
}
Draws High() {
  return [](engine::Random& r) { return r.Value() >= 0.5f; };
}
// Easier level: R, then the whole step of 2 to 5.
Draws EasierBy(bool low, int step) {
  // If the first draw misses, && skips the second. That is harmless because the generator is
  // thrown away with its seed.
  return [=](engine::Random& r) { return (r.Value() < 0.5f) == low && r.Range(2, 6) == step; };
}
// Random level: R1 to R4.
Draws RandomLevel(bool r1Low, bool r2Low, bool r3Low, bool r4Low) {
  return [=](engine::Random& r) {
    // Declarators are evaluated left to right, so r1 is the first draw. The fourth is low below
    // 0.3, not 0.5.
    const bool r1 = r.Value() < 0.5f, r2 = r.Value() < 0.5f, r3 = r.Value() < 0.5f, r4 = r.Value() < 0.3f;
    return r1 == r1Low && r2 == r2Low && r3 == r3Low && r4 == r4Low;
  };
}
// For rows whose result does not depend on the draws: seed 1 is accepted at once.
Draws Any() {
  return [](engine::Random&) { return true; };
}

struct State {
  int32_t level, objectMilestone, timeMilestone, loseCount;
  ItemSpawnMode mode;
  friend bool operator==(const State&, const State&) = default;
};
std::ostream& operator<<(std::ostream& out, const State& s) {
  return out << "{level " << s.level << ", om " << s.objectMilestone << ", tm " << s.timeMilestone
             << ", lose " << s.loseCount << ", mode " << static_cast<int>(s.mode) << "}";
}

constexpr auto Normal = ItemSpawnMode::Normal;
constexpr auto Animal = ItemSpawnMode::Animal;
constexpr auto Letter = ItemSpawnMode::Letter;

TEST(GenerateLevelDifficult, StepsTheCycleAsTheTablesAndDrawsSay) {
  struct Case {
    const char* name;
    Draws draws;
    // Steps are clamped at both ends: set step 1 less 5 gives 0, and time step 12 plus 4 gives 14.
    // An easier step also raises loseCount from 3 to 8.
    State before, after;
  } cases[] = {
      // clang-format off
      // The first call after the fixed levels starts at 60 sets (8) and 7 minutes (2).
      {"level 30, harder: one more set step", Low(), {30, 0, 0, 0, Letter}, {30, 9, 2, 0, Normal}},
      {"level 30, harder: a time step less", High(), {30, 0, 0, 1, Normal}, {30, 8, 1, 1, Normal}},
      {"harder at the last set step", Low(), {40, 14, 3, 0, Animal}, {40, 14, 2, 0, Normal}},
      {"harder reaching time step 0", High(), {40, 5, 1, 0, Normal}, {40, 6, 0, 0, Normal}},
      {"harder at time step 0 and the last set step", Low(), {40, 14, 0, 0, Normal}, {40, 14, 0, 0, Normal}},
      {"two losses: no change", Any(), {40, 5, 5, 2, Letter}, {40, 5, 5, 2, Normal}},
      {"easier at the last set step", Any(), {40, 14, 5, 3, Normal}, {40, 4, 5, 8, Normal}},
      {"easier, fewer sets", EasierBy(true, 2), {40, 6, 5, 3, Letter}, {40, 4, 5, 8, Normal}},
      {"easier from set step 1", EasierBy(true, 5), {40, 1, 5, 3, Normal}, {40, 0, 5, 8, Normal}},
      {"easier, more time", EasierBy(false, 3), {40, 6, 5, 3, Normal}, {40, 6, 8, 8, Normal}},
      {"easier, more time up to the last", EasierBy(false, 4), {40, 6, 12, 3, Normal}, {40, 6, 14, 8, Normal}},
      {"random: fewer sets", RandomLevel(true, true, true, false), {40, 5, 5, 9, Normal}, {40, 4, 5, 9, Normal}},
      {"random: more sets", RandomLevel(false, true, true, false), {40, 5, 5, 10, Normal}, {40, 6, 5, 10, Normal}},
      {"random: less time", RandomLevel(true, false, true, false), {40, 5, 5, 9, Normal}, {40, 5, 4, 9, Normal}},
      {"random: more sets too", RandomLevel(false, false, true, false), {40, 5, 5, 9, Normal}, {40, 6, 5, 9, Normal}},
      {"random: letters", RandomLevel(true, true, true, true), {40, 0, 5, 9, Normal}, {40, 0, 5, 9, Letter}},
      {"random: animals", RandomLevel(false, false, false, true), {40, 14, 5, 9, Normal}, {40, 14, 5, 9, Animal}},
      {"random at 11 resets", RandomLevel(true, false, true, false), {40, 5, 0, 11, Normal}, {40, 5, 0, 0, Normal}},
      // clang-format on
  };
  const LevelData tables = DefaultTables();
  for (const Case& c : cases) {
    // A new generator for each row replays the matched draws from the start and keeps rows
    // independent.
    engine::Random random(SeedWhose(c.draws));
    PlayerData player;
    player.level = c.before.level;
    player.objectMilestone = c.before.objectMilestone;
    player.timeMilestone = c.before.timeMilestone;
    player.loseCount = c.before.loseCount;
    player.itemSpawnMode = c.before.mode;
    StepDifficultyCycle(player, tables, random);
    // The level is compared too, so a step that changed it would fail.
    const State after{player.level, player.objectMilestone, player.timeMilestone, player.loseCount,
                      player.itemSpawnMode};
    EXPECT_EQ(after, c.after) << c.name;
  }
}

TEST(GenerateLevelDifficult, TheControllerStepsItsRecordWithTheSharedRandomAndTheCurrentTables) {
  // The seed only helps if the step takes the first draw from the fixture's generator; an earlier
  // draw elsewhere would shift the branch.
  testing::GameFixture f(SeedWhose(Low()));
  DataController& data = f.runtime->CreateObject("DataController").AddComponent<DataController>();
  data.GetPlayerData().level = 30;
  data.GenerateLevelDifficult();
  // Same outcome as the table's first row: set step 8 plus one, time step left at 2.
  EXPECT_EQ(data.GetPlayerData().objectMilestone, 9);
  EXPECT_EQ(data.GetPlayerData().timeMilestone, 2);
}

}  // namespace
}  // namespace brimlo
