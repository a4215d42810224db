// The built-in player plays one level from the menu's Play to the level-up, headless: level index 10
// (26 sets) and a level of the later cycle at its largest (90 sets, 270 items). Each reports the
// simulated frames per second of wall time.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>

#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/scene/application.h"
#include "game/autoplay/auto_player.h"
#include "game/core/data_controller.h"
#include "game/core/scene_names.h"
#include "game/game_setup.h"

namespace {

struct LevelRuns {
  int64_t frames = 0;
  int won = 0;
};

// Plays one level per iteration in a fresh data folder, after `prepare` has set the record up;
// only the frames of the level itself are timed.
LevelRuns PlayOneLevel(benchmark::State& state, const std::function<void(brimlo::PlayerData&)>& prepare) {
  engine::log::SetMinLevel(engine::LogLevel::Error);
  LevelRuns runs;
  for (auto _ : state) {
    state.PauseTiming();
    char pattern[] = "/tmp/brimlo-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    {
      engine::Application runtime;
      runtime.SetPlatform(std::make_shared<engine::PlatformServices>(folder, engine::Settings{}));
      runtime.Seed(1);
      brimlo::InstallGame(runtime);
      while (!brimlo::DataController::Existing(runtime) ||
             !brimlo::DataController::Instance(runtime).DataLoaded())
        runtime.Frame(1.0 / 60.0);
      brimlo::PlayerData& player = brimlo::DataController::Instance(runtime).GetPlayerData();
      player.tutorialState = 1;
      prepare(player);
      auto& autoPlayer = runtime.CreateObject("AutoPlayer").AddComponent<brimlo::AutoPlayer>();
      autoPlayer.levelsToPlay = 1;
      const int64_t start = runtime.Time().frameCount;
      state.ResumeTiming();
      while (!autoPlayer.Finished() && runtime.Time().frameCount - start < 60 * 60 * 15)
        runtime.Frame(1.0 / 60.0);
      state.PauseTiming();
      runs.frames += runtime.Time().frameCount - start;
      runs.won += !autoPlayer.Records().empty() && autoPlayer.Records().front().result == "won";
    }
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
  }
  return runs;
}

void BM_Autoplay_Level10(benchmark::State& state) {
  const LevelRuns runs = PlayOneLevel(state, [](brimlo::PlayerData& player) {
    player.level = 10;
    player.objectUnlocked = 54;  // the three packs of eight that levels 1, 4 and 9 open
  });
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(runs.frames), benchmark::Counter::kIsRate);
  state.counters["won"] = runs.won;
}
BENCHMARK(BM_Autoplay_Level10)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_Autoplay_Level30(benchmark::State& state) {
  const LevelRuns runs = PlayOneLevel(state, [](brimlo::PlayerData& player) {
    player.level = 30;
    player.objectUnlocked = 78;   // the six packs of eight opened on the way to level 30
    player.objectMilestone = 14;  // the cycle's largest step: 90 sets
  });
  state.counters["sim_fps"] =
      benchmark::Counter(static_cast<double>(runs.frames), benchmark::Counter::kIsRate);
  state.counters["won"] = runs.won;
}
BENCHMARK(BM_Autoplay_Level30)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
