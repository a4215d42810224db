// One frame of the game itself (physics, items, level logic) while a level of 90 sets drops its 270
// catalogue items from the spawn point, and once they have settled. "Drop" times the first 3 s of
// frames after the level starts; "Settled" frames 20 s later, when the pile sleeps.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/scene/application.h"
#include "game/core/data_controller.h"
#include "game/core/scene_names.h"
#include "game/game_setup.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/item_controller.h"
#include "step_timer.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kDropFrames = 180;
constexpr int kSettleFrames = 20 * 60;

// The game on a data folder of its own, started and at the beginning of a level of 270 items.
class GameLevel {
 public:
  GameLevel() {
    char pattern[] = "/tmp/brimlo-bench-XXXXXX";
    folder_ = mkdtemp(pattern);
    runtime_.SetPlatform(std::make_shared<engine::PlatformServices>(folder_, engine::Settings{}));
    runtime_.Seed(1);
    brimlo::InstallGame(runtime_);
    while (runtime_.ActiveScene() != brimlo::SceneNames::Gameplay) runtime_.Frame(kFrame);
    runtime_.Frame(kFrame);
    brimlo::PlayerData& player = brimlo::DataController::Instance(runtime_).GetPlayerData();
    player.level = 30;
    player.tutorialState = 1;
    player.objectMilestone = 14;  // 90 sets with the built-in tables
    player.timeMilestone = 14;
    brimlo::GameplayController::Instance(runtime_).NewGame();
  }
  ~GameLevel() { std::filesystem::remove_all(folder_); }

  void Frame() {
    runtime_.Frame(kFrame);
    ++frames;
  }
  std::size_t Items() { return brimlo::ItemController::Instance(runtime_).itemArray.size(); }

  int frames = 0;

 private:
  std::filesystem::path folder_;
  engine::Application runtime_;
};

void Run(benchmark::State& state, bool settled) {
  engine::log::SetMinLevel(engine::LogLevel::Error);
  std::unique_ptr<GameLevel> level;
  StepTimer timer;
  for (auto _ : state) {
    if (!level || (!settled && level->frames == kDropFrames)) {
      level.reset();
      level = std::make_unique<GameLevel>();
      if (settled)
        while (level->frames < kSettleFrames) level->Frame();
    }
    timer.Time(state, [&] { level->Frame(); });
  }
  timer.Report(state);
  state.counters["items"] = static_cast<double>(level->Items());
}

void BM_Step_Drop270(benchmark::State& state) {
  Run(state, false);
}
void BM_Step_Settled270(benchmark::State& state) {
  Run(state, true);
}

BENCHMARK(BM_Step_Drop270)->UseManualTime()->Iterations(3 * kDropFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Step_Settled270)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
