// A 270-item level's start as a player sees it: the game's own window and drawing path, offscreen
// at 540 x 960, through the first 5 s after Play (the drop of the items and the wait before the
// countdown), one frame of 1/60 s after the other, each presented as the window's loop does: when
// the next one draws, so that a software renderer rasterises while the game steps.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <vector>

#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/scene/application.h"
#include "game/core/data_controller.h"
#include "game/core/scene_names.h"
#include "game/game_setup.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/ui/menu_navigation.h"
#include "offscreen_window.h"
#include "render/renderer.h"

namespace {

using namespace brimlo;

// The first level of the difficulty cycle, 90 sets.
constexpr int kLevel = 30;
constexpr int kFramesTimed = 5 * 60;
constexpr int kStartUpPatienceFrames = 60 * 30;

// Runs frames as the window's loop does until the main menu shows; false if it never does.
template <class Frame>
bool ReachMenu(engine::Application& runtime, Frame frame) {
  for (int i = 0; i < kStartUpPatienceFrames; ++i) {
    frame();
    const DataController* data = DataController::Existing(runtime);
    const MenuNavigation* menu = runtime.FindObjectOfType<MenuNavigation>(true);
    if (runtime.ActiveScene() == SceneNames::Gameplay && data && data->DataLoaded() && menu &&
        menu->MainMenuShown())
      return true;
  }
  return false;
}

double Percentile(const std::vector<double>& sorted, int percent) {
  return sorted[std::min(sorted.size() - 1, sorted.size() * static_cast<std::size_t>(percent) / 100)];
}

void DropLevel(benchmark::State& state, engine::EdgeSmoothing smoothing) {
  engine::log::SetMinLevel(engine::LogLevel::Error);
  std::vector<double> frames;
  for (auto _ : state) {
    char pattern[] = "/tmp/brimlo-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    {
      engine::Application runtime;
      runtime.SetPlatform(std::make_shared<engine::PlatformServices>(folder, engine::Settings{}));
      runtime.Seed(1);
      // The window's default size.
      auto window = OpenOffscreenWindow(state, runtime, 540, 960, smoothing);
      if (!window) break;
      InstallGame(runtime);
      engine::Renderer& renderer = window->GetRenderer();
      renderer.SetPresenter([&window] { window->Present(); });
      auto frame = [&] {
        window->PumpEvents();
        runtime.Frame(1.0 / 60.0);
      };
      if (!ReachMenu(runtime, frame)) {
        state.SkipWithError("the main menu did not show");
        break;
      }
      PlayerData& player = DataController::Instance(runtime).GetPlayerData();
      player.level = kLevel;
      player.tutorialState = 1;
      player.objectMilestone = 14;  // 90 sets
      runtime.FindObjectOfType<MenuNavigation>(true)->OnPlay();
      for (int i = 0; i < kFramesTimed; ++i) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      }
      renderer.PresentPending();
      renderer.SetPresenter(nullptr);
    }
    std::filesystem::remove_all(folder);
  }
  if (frames.empty()) return;
  std::sort(frames.begin(), frames.end());
  state.counters["mean_ms"] =
      std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
  state.counters["p95_ms"] = Percentile(frames, 95);
  state.counters["p99_ms"] = Percentile(frames, 99);
  state.counters["max_ms"] = frames.back();
}

// The default settings: on a software renderer, unsmoothed edges.
void BM_Window_Drop270(benchmark::State& state) {
  DropLevel(state, engine::EdgeSmoothing::Auto);
}
BENCHMARK(BM_Window_Drop270)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same with the edges multisampled whatever the renderer, as the window always drew before.
void BM_Window_Drop270_Multisampled(benchmark::State& state) {
  DropLevel(state, engine::EdgeSmoothing::On);
}
BENCHMARK(BM_Window_Drop270_Multisampled)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
