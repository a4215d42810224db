#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "engine/platform/settings.h"
#include "game/ads/ad_network_fixture.h"
#include "game/ads/ads_controller.h"
#include "game/ads/inhouse/cross_promo_settings.h"
#include "game/ads/inhouse/qivo_ads_controller.h"
#include "game/ads/network/ad_network_settings.h"
#include "support/game_fixture.h"
#include "test_doubles/campaign_server.h"

namespace brimlo::testing {

inline constexpr const char* kTestAppKey = "0123456789abcdef01234567";

// The splash scene's ads with the in-house ads talking to a campaign server double on 127.0.0.1, the
// ad network filling nothing, so that every ad shown is an in-house one.
struct InHouseFixture : GameFixture {
  doubles::CampaignServer server;
  std::string extraSettings;

  explicit InHouseFixture(std::string extra = "") : extraSettings(std::move(extra)) { Restart(); }

  // A new run on the same data folder with the same settings.
  void Restart(uint64_t seed = 1) {
    GameFixture::Restart(seed);
    engine::Settings settings;
    AdNetworkSettings::DeclareSettings(settings);
    CrossPromoSettings::DeclareSettings(settings);
    settings.LoadText(
        fmt::format(R"({{"adsFillRate": 0, "crossPromoServer": "{}", "crossPromoAppKey": "{}"{}}})",
                    server.BaseUrl(), kTestAppKey, extraSettings),
        "the test's settings");
    platform = std::make_shared<engine::PlatformServices>(dir.path(), std::move(settings));
    runtime->SetPlatform(platform);
  }
  void StartSplash() { StartSplashWithoutGameplay(*this); }
  QivoAdsController* Client() const { return runtime->FindObjectOfType<QivoAdsController>(); }
  // Runs frames until the client has fetched and downloaded what it will, or 30 s of wall time.
  bool Settle() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!(Client() && Client()->Settled()) && std::chrono::steady_clock::now() < until) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return Client() && Client()->Settled();
  }
  // A fresh run that starts and settles.
  bool RunAgain() {
    Restart();
    StartSplash();
    return Settle();
  }
  std::filesystem::path MediaFolder() const { return dir.path() / "inhouse_media"; }
};

}  // namespace brimlo::testing
