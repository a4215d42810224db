#pragma once
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "game/autoplay/invariants/invariant_checks.h"

namespace engine {
class Runtime;
}

namespace brimlo {

// The book of a careless run: its own random source, seeded from the run's seed so that the run
// repeats; the careless acts by kind; the clock of the level in play and of the time away from
// levels; and every invariant found broken, once per invariant and level.
class ChaosRun {
 public:
  struct Broken {
    int64_t frame = 0;
    int level = 0;
    std::string invariant;
    std::string detail;
    std::string state;  // the level's account at that frame
  };

  explicit ChaosRun(uint64_t seed);

  engine::Random& Random() { return random_; }
  // Whether a thing with this chance (0 to 1) happens now.
  bool Chance(float chance) { return random_.Value() < chance; }
  void Count(const std::string& act) { ++acts_[act]; }

  void LevelStarted(int timeLimit, int timerSeconds);
  void AddSeconds(int seconds) { level_.addedSeconds += seconds; }
  void LevelClosed();
  // Advances the clocks by a frame and checks every invariant; false when the run is stuck where it
  // cannot go on (a level or the screens around it that never end), which is noted as broken too.
  bool CheckFrame(const engine::Runtime& runtime, int level, bool paused);

  bool AnyBroken() const { return !broken_.empty(); }
  const std::vector<Broken>& BrokenOnes() const { return broken_; }
  // The report's "chaos" section: the seed, the acts by kind and the broken invariants.
  nlohmann::ordered_json ToJson() const;

 private:
  void Note(int64_t frame, int level, const std::string& invariant, const std::optional<std::string>& detail,
            const PlaySnapshot& state);

  uint64_t seed_;
  engine::Random random_;
  std::map<std::string, int> acts_;
  std::vector<Broken> broken_;
  std::set<std::pair<std::string, int>> noted_;
  InvariantChecks::LevelClock level_;
  double awaySeconds_ = 0;  // game seconds since the last level ended, without a new one
};

}  // namespace brimlo
