#pragma once
#include <memory>

#include "engine/platform/platform_services.h"
#include "engine/scene/application.h"
#include "engine/time/clock.h"
#include "support/temp_dir.h"

namespace brimlo::testing {

// A runtime on a temporary data folder with a fixed seed and a manual clock: the setting of every
// game scenario test.
struct GameFixture {
  TempDir dir;
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::shared_ptr<engine::PlatformServices> platform;
  std::unique_ptr<engine::Application> runtime;

  explicit GameFixture(uint64_t seed = 1) { Restart(seed); }
  // A new run of the game on the same data folder, as after quitting and starting again.
  void Restart(uint64_t seed = 1) {
    runtime.reset();
    platform = std::make_shared<engine::PlatformServices>(dir.path(), engine::Settings{});
    runtime = std::make_unique<engine::Application>();
    runtime->SetPlatform(platform);
    runtime->SetClock(clock);
    runtime->Seed(seed);
  }
  engine::PreferenceStore& Prefs() { return platform->Prefs(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime->Frame(1.0 / 60.0);
  }
};

}  // namespace brimlo::testing
