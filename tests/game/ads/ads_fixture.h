#pragma once
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "game/ads/ads_controller.h"
#include "game/ads/ads_data_file.h"
#include "game/ads/fake_ads_provider.h"
#include "game/content/splash_scene.h"
#include "game/core/constants.h"
#include "game/core/scene_names.h"
#include "support/game_fixture.h"

namespace brimlo::testing {

// The game's real start-up (the splash scene, the stored player record read after 3 s, then the load
// of the gameplay scene, here without its content) with an ads controller whose children carry fake
// providers, the mediation stand-in first.
struct AdsFixture : GameFixture {
  std::vector<FakeAdsProvider*> providers;

  // `level` is the stored player level; the record is loaded 3 s into the run.
  explicit AdsFixture(int providerCount = 2, int level = 2) { Start(providerCount, level); }

  // A new run on the same data folder: the stored record and files stay.
  void Start(int providerCount, int level) {
    Restart();
    Prefs().SetString(Constants::PP_PLAYER_DATA, "{\"level\":" + std::to_string(level) + "}");
    providers.clear();
    engine::SceneObject& controller = runtime->CreateObject("AdsController");
    controller.AddComponent<AdsController>();
    for (int i = 0; i < providerCount; ++i) {
      engine::SceneObject& child = runtime->CreateObject("Provider" + std::to_string(i), &controller);
      providers.push_back(&child.AddComponent<FakeAdsProvider>());
    }
    runtime->RegisterScene(SceneNames::Splash, BuildSplashScene);
    runtime->RegisterScene(SceneNames::Gameplay, [](engine::Runtime&) {});
    runtime->LoadScene(SceneNames::Splash);
    Frames(1);
  }

  AdsController& Ads() { return AdsController::Instance(*runtime); }
  double Now() const { return runtime->Time().time; }
  // Runs frames of 1/60 s until game time reaches `seconds`.
  void RunTo(double seconds) {
    while (Now() < seconds - 1e-9) runtime->Frame(1.0 / 60.0);
  }

  std::filesystem::path AdsFile() const { return dir.path() / kAdsDataFileName; }
  std::string AdsFileBytes() const {
    std::ifstream in(AdsFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void WriteAdsFile(const std::string& bytes) const { std::ofstream(AdsFile(), std::ios::binary) << bytes; }
};

}  // namespace brimlo::testing
