/*
 * Keeps two clocks and a list of broken rules for a careless run. LevelStarted and LevelClosed
 * switch between the clocks; CheckFrame advances the one that applies, takes one snapshot and
 * passes each check's finding to Note, which logs and stores it. ToJson then reports what was
 * gathered.
 */
#include "game/autoplay/chaos_run.h"

#include <fmt/format.h>

#include "engine/platform/log.h"
#include "engine/scene/runtime.h"

namespace brimlo {
namespace {

using Json = nlohmann::ordered_json;

// From one level's end to the next one's start: the result panels, the chests, the shop, the
// booster selection, with room to spare.
constexpr double kAwayBudgetSeconds = 240;
// Mixed into the run's seed, so that the careless choices do not draw the game's own numbers.
constexpr uint64_t kSeedSalt = 0xc4a05;

}  // namespace

ChaosRun::ChaosRun(uint64_t seed) : seed_(seed), random_(seed ^ kSeedSalt) {}

void ChaosRun::LevelStarted(int timeLimit, int timerSeconds) {
  // A fresh clock drops the last level's seconds and starts addedSeconds at timerSeconds: with 120
  // and 30, LevelTime allows 120 + 30 + 90 = 240 s.
  level_ = {true, 0, timeLimit, timerSeconds};
  awaySeconds_ = 0;
}

void ChaosRun::LevelClosed() {
  level_.running = false;
  awaySeconds_ = 0;
}

void ChaosRun::Note(int64_t frame, int level, const std::string& invariant,
                    const std::optional<std::string>& detail, const PlaySnapshot& state) {
  // The insert runs only when there is a detail and fails for a pair already noted, so a tray that
  // stays broken for 300 frames of one level is logged once.
  if (!detail || !noted_.insert({invariant, level}).second) return;
  const std::string account = state.LevelAccount();
  engine::log::Error("Broken at frame {}, level {}: {}: {} ({})", frame, level, invariant, *detail, account);
  broken_.push_back({frame, level, invariant, *detail, account});
}

bool ChaosRun::CheckFrame(const engine::Runtime& runtime, int level, bool paused) {
  const int64_t frame = runtime.Time().frameCount;
  const double dt = runtime.Time().deltaTime;
  // A paused level advances neither clock, as the second one needs running to be false.
  if (level_.running && !paused) level_.seconds += dt;
  if (!level_.running) awaySeconds_ += dt;

  const PlaySnapshot state = PlaySnapshot::Take(runtime);
  Note(frame, level, "tray", InvariantChecks::Tray(state), state);
  Note(frame, level, "item places", InvariantChecks::ItemPlaces(state), state);
  Note(frame, level, "item positions", InvariantChecks::ItemPositions(state), state);
  Note(frame, level, "current panel", InvariantChecks::CurrentPanel(state), state);
  Note(frame, level, "record", InvariantChecks::Record(state), state);

  const auto overtime = InvariantChecks::LevelTime(level_);
  Note(frame, level, "level time", overtime, state);
  const bool stuckAway = awaySeconds_ > kAwayBudgetSeconds;
  if (stuckAway)
    Note(frame, level, "time between levels",
         fmt::format("no level has started for {:.0f} s since the last one ended", awaySeconds_), state);
  // Judged from this frame's values, not from Note, which stays silent on repeats; a finding of
  // the five checks above is recorded without ending the run.
  return !overtime && !stuckAway;
}

Json ChaosRun::ToJson() const {
  Json acts = Json::object();
  for (const auto& [kind, count] : acts_) acts[kind] = count;
  Json broken = Json::array();
  for (const Broken& b : broken_)
    broken.push_back({{"frame", b.frame},
                      {"level", b.level},
                      {"invariant", b.invariant},
                      {"detail", b.detail},
                      {"state", b.state}});
  return {{"seed", seed_}, {"acts", acts}, {"broken", broken}};
}

}  // namespace brimlo
