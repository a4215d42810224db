#pragma once
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/input/key_input.h"
#include "engine/platform/settings.h"
#include "game/ads/inhouse/cross_promo_settings.h"
#include "game/ads/inhouse/qivo_ads_controller.h"
#include "game/ads/inhouse/views/inhouse_view_templates.h"
#include "game/ads/inhouse/views/qivo_interstitial_ads.h"
#include "game/ads/inhouse/views/qivo_video_ads.h"
#include "game/ui/panels_fixture.h"
#include "support/fake_url_opener.h"
#include "test_doubles/campaign_server.h"

namespace brimlo::testing {

// The game in its gameplay scene, its in-house ads talking to a stand-in campaign server; views are
// shown straight from their templates with elements whose files the test writes.
struct InhouseViewsFixture : PanelsFixture {
  static constexpr const char* kAppKey = "0123456789abcdef01234567";
  static constexpr const char* kCampaign = "camp-1";
  static constexpr const char* kLink = "https://example.test/game";

  doubles::CampaignServer server;
  FakeOpener opener;
  int rewards = 0;
  int closes = 0;

  // What the server lists from the start.
  virtual std::string CampaignList() { return R"({"code":0,"result":[]})"; }
  void SetUp() override {
    server.SetCampaignList(CampaignList());
    engine::Settings settings;
    CrossPromoSettings::DeclareSettings(settings);
    settings.LoadText(
        R"({"crossPromoServer":")" + server.BaseUrl() + R"(","crossPromoAppKey":")" + kAppKey + "\"}",
        "the test's settings");
    f.platform = std::make_shared<engine::PlatformServices>(f.dir.path(), std::move(settings));
    f.runtime->SetPlatform(f.platform);
    PanelsFixture::SetUp();
  }

  // An element of the campaign whose cached copy holds `bytes`; without bytes its file is missing.
  AdsElement Element(const char* kind, const std::string& bytes, const std::string& name) const {
    AdsElement element;
    element.type = kind;
    element.name = name;
    element.id = kCampaign;
    element.targetUrl = kLink;
    element.file = f.dir.path() / name;
    if (!bytes.empty()) std::ofstream(element.file, std::ios::binary) << bytes;
    return element;
  }
  QivoVideoAds* ShowVideo(AdsElement element, std::function<void()> reward = {}) {
    if (!reward) reward = [this] { ++rewards; };
    QivoVideoAds* view = QivoVideoAds::Spawn(*f.runtime, QivoVideoAdsTemplate(AdOrientation::Portrait),
                                             std::move(element), std::move(reward), [this] { ++closes; });
    if (view) view->urlOpener = opener.program.string();
    Frames(1);
    return view;
  }
  QivoInterstitialAds* ShowInterstitial(AdsElement element) {
    QivoInterstitialAds* view = QivoInterstitialAds::Spawn(
        *f.runtime, QivoInterstitialAdsTemplate(AdOrientation::Landscape), std::move(element));
    if (view) view->urlOpener = opener.program.string();
    Frames(1);
    return view;
  }
  template <class View>
  bool Up() const {
    return f.runtime->FindObjectOfType<View>(true) != nullptr;
  }
  double TimeScale() const { return f.runtime->Time().timeScale; }
  engine::RenderMode MenuMode() const { return Menu().mCanvas->renderMode; }
  void RealSeconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  void Back() {
    f.runtime->Module<engine::KeyInput>().InjectPress(engine::Key::Back);
    Frames(1);
  }

  // The status reports that arrived, by act.
  std::vector<std::string> Reports(int act) const {
    std::vector<std::string> bodies;
    for (const doubles::ReceivedUpdate& update : server.Updates())
      if (update.body.find("\"act\":" + std::to_string(act)) != std::string::npos)
        bodies.push_back(update.body);
    return bodies;
  }
  // Runs frames until the condition holds, the game's HTTP answers arriving meanwhile.
  bool Until(const std::function<bool()>& condition) {
    for (int i = 0; i < 2000; ++i) {
      if (condition()) return true;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
  }
  // Sends a report of its own and waits for it to arrive: time enough for a report that should not
  // have gone to arrive too.
  bool ReportsSettled() {
    const auto markers = [this] {
      std::size_t n = 0;
      for (const doubles::ReceivedUpdate& update : server.Updates())
        n += update.body.find("marker") != std::string::npos;
      return n;
    };
    const std::size_t before = markers();
    QivoAdsController::Instance(*f.runtime).UpdateAdsCampaign("marker", QivoAdsController::kActShown, 0);
    return Until([&] { return markers() > before; });
  }
};

}  // namespace brimlo::testing
