// The built-in player wins level index 10 (26 sets) from the menu's Play to the level-up, headless;
// reports the simulated frames per second of wall time.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/scene/runtime.h"
#include "game/autoplay/auto_player.h"
#include "game/content/scene_names.h"
#include "game/core/data_controller.h"
#include "game/game_setup.h"

namespace {

void BM_Autoplay_Level10(benchmark::State& state) {
  engine::log::SetMinLevel(engine::LogLevel::Error);
  int64_t frames = 0;
  int won = 0;
  for (auto _ : state) {
    state.PauseTiming();
    char pattern[] = "/tmp/brimlo-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    {
      engine::Runtime runtime;
      runtime.SetPlatform(std::make_shared<engine::PlatformServices>(folder, engine::Settings{}));
      runtime.Seed(1);
      brimlo::InstallGame(runtime);
      while (!brimlo::DataController::Existing() || !brimlo::DataController::Instance().DataLoaded())
        runtime.Frame(1.0 / 60.0);
      brimlo::PlayerData& player = brimlo::DataController::Instance().GetPlayerData();
      player.level = 10;
      player.tutorialState = 1;
      player.objectUnlocked = 54;  // the three packs of eight that levels 1, 4 and 9 open
      auto& autoPlayer = runtime.CreateObject("AutoPlayer").AddComponent<brimlo::AutoPlayer>();
      autoPlayer.levelsToPlay = 1;
      const int64_t start = runtime.Time().frameCount;
      state.ResumeTiming();
      while (!autoPlayer.Finished() && runtime.Time().frameCount - start < 60 * 60 * 15)
        runtime.Frame(1.0 / 60.0);
      state.PauseTiming();
      frames += runtime.Time().frameCount - start;
      won += !autoPlayer.Records().empty() && autoPlayer.Records().front().result == "won";
    }
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
  }
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["won"] = won;
}
BENCHMARK(BM_Autoplay_Level10)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
