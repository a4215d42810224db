#pragma once
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/services/remote_config/remote_config_controller.h"
#include "game/services/remote_config/remote_config_source.h"
#include "support/game_fixture.h"

namespace brimlo::testing {

// A run of the game whose settings point the remote configuration at a source of the test's.
struct RemoteConfigFixture : GameFixture {
  using Overrides = std::vector<std::pair<std::string, nlohmann::json>>;

  // A new run on the same data folder (the preference store stays) with these settings.
  void Run(const Overrides& overrides) {
    Restart();
    engine::Settings settings;
    RemoteConfigSource::DeclareSettings(settings);
    for (const auto& [key, value] : overrides) EXPECT_TRUE(settings.SetOverride(key, value)) << key;
    platform = std::make_shared<engine::PlatformServices>(dir.path(), std::move(settings));
    runtime->SetPlatform(platform);
  }

  RemoteConfigController& AddController() {
    return runtime->CreateObject("RemoteConfigController").AddComponent<RemoteConfigController>();
  }

  // Runs frames, and after each the check, until the fetch has been dealt with (it completes on a
  // worker thread); false if that takes more than 10 s.
  bool FramesUntilSynchronised(const RemoteConfigController& controller,
                               const std::function<void()>& afterEachFrame = {}) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!controller.Synchronised()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frames(1);
      if (afterEachFrame) afterEachFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Starts a run with the source, adds the controller and waits for its synchronisation.
  RemoteConfigController& Synchronised(const Overrides& overrides) {
    Run(overrides);
    RemoteConfigController& controller = AddController();
    EXPECT_TRUE(FramesUntilSynchronised(controller)) << "the fetch never ended";
    return controller;
  }

  std::string WriteFile(const std::string& name, const std::string& text) const {
    const auto path = dir.path() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
};

// Every record as its built-in default has it.
inline void ExpectBuiltInRecords(const RemoteConfigController& c) {
  const auto level = c.levelData();
  EXPECT_EQ(level->objectSetQty.size(), 30u);
  EXPECT_EQ(level->objectSetQty.back(), 60);
  EXPECT_EQ(level->objectMilestone.size(), 15u);
  const auto boosters = c.boosterData();
  ASSERT_EQ(boosters->size(), 4u);
  EXPECT_EQ((*boosters)[2].name, "Hint");
  const auto ads = c.adsConfig();
  EXPECT_EQ(std::tie(ads->adsTime, ads->objectMin, ads->levelShow), std::make_tuple(90, 20, 2));
  EXPECT_EQ(c.pushConfig()->pushCount, 3);
  EXPECT_EQ(c.pushConfig()->title.size(), 2u);
  EXPECT_EQ(c.shopConfig()->freeCoin, (std::vector<int32_t>{40, 50}));
  EXPECT_EQ(c.chestConfig()->starChest.chanceBooster2, 20);
  EXPECT_TRUE(c.testDevices()->empty());
}

}  // namespace brimlo::testing
