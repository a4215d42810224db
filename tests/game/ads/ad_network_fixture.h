#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/settings.h"
#include "game/ads/ads_controller.h"
#include "game/ads/fake_ad_presenter.h"
#include "game/ads/mediation_ads_controller.h"
#include "game/ads/network/ad_network_settings.h"
#include "game/ads/network/simulated_ad_network.h"
#include "game/content/splash_scene.h"
#include "game/core/constants.h"
#include "game/core/scene_names.h"
#include "support/game_fixture.h"

namespace brimlo::testing {

// The start-up's splash scene (the ads controller with its sources) and an empty gameplay scene, for a
// player at level index 2.
inline void StartSplashWithoutGameplay(GameFixture& f) {
  f.Prefs().SetString(Constants::PP_PLAYER_DATA, "{\"level\":2}");
  f.runtime->RegisterScene(SceneNames::Splash, BuildSplashScene);
  f.runtime->RegisterScene(SceneNames::Gameplay, [](engine::Runtime&) {});
  f.runtime->LoadScene(SceneNames::Splash);
  f.Frames(2);
}

// A run with the ad network's settings given by the test and a fake presenter.
struct AdNetworkFixture : GameFixture {
  FakeAdPresenter presenter;

  // `overrides`: the text of a settings file.
  explicit AdNetworkFixture(std::string_view overrides = "{}", uint64_t seed = 1) {
    Restart(seed);
    engine::Settings settings;
    AdNetworkSettings::DeclareSettings(settings);
    settings.LoadText(overrides, "the test's settings");
    platform = std::make_shared<engine::PlatformServices>(dir.path(), std::move(settings));
    runtime->SetPlatform(platform);
  }

  // The network, made now if nothing made it yet, with the fake presenter.
  SimulatedAdNetwork& Network() {
    SimulatedAdNetwork& network = runtime->Module<SimulatedAdNetwork>();
    network.SetPresenter(&presenter);
    return network;
  }
  void StartSplash() { StartSplashWithoutGameplay(*this); }
  MediationAdsController* Adapter() const { return runtime->FindObjectOfType<MediationAdsController>(); }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
};

}  // namespace brimlo::testing
