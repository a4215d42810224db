#pragma once
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/platform_services.h"
#include "engine/ui/text_label.h"
#include "game/ads/ads_controller.h"
#include "game/ads/fake_ads_provider.h"
#include "game/content/chest_shop_scene.h"
#include "game/content/splash_scene.h"
#include "game/content/ui_builder.h"
#include "game/core/data_controller.h"
#include "game/core/scene_names.h"
#include "game/services/analytics/analytics_lines.h"
#include "game/services/remote_config/remote_config_controller.h"
#include "game/services/remote_config/remote_config_source.h"
#include "game/ui/currency_controller.h"
#include "game/ui/main_menu_controller.h"
#include "support/game_fixture.h"
#include "support/ui_driver.h"

namespace brimlo::testing {

// The game's start-up into a gameplay scene of the main canvas, the menu controller with its screen,
// coins-for-video button and shop badge, the status bar's gold counter, and the chest and shop
// content; an ad source whose readiness the test sets; a wall clock that the frames move on, from
// local time 2026-03-10 14:00:00, two hours ahead of UTC.
struct ChestShopScene {
  GameFixture f;
  engine::Application& runtime = *f.runtime;
  UiDriver driver{runtime};
  FakeAdsProvider* ads = nullptr;
  MainMenuController* menu = nullptr;
  engine::TextLabel* gold = nullptr;
  engine::SceneObject* menuScreen = nullptr;
  engine::SceneObject* notiShop = nullptr;
  std::optional<ChestShopContent> content;

  // `remoteConfig`, if given, is the remote configuration document the run reads from a file.
  explicit ChestShopScene(const std::string& remoteConfig = {}) {
    if (!remoteConfig.empty()) UseRemoteConfig(remoteConfig);
    f.clock->SetUtcOffset(2 * 3600);
    SetLocal(14, 0, 0);
    engine::SceneObject& adsObject = runtime.CreateObject("AdsController");
    adsObject.AddComponent<AdsController>();
    ads = &runtime.CreateObject("FakeAds", &adsObject).AddComponent<FakeAdsProvider>();
    runtime.RegisterScene(SceneNames::Splash, BuildSplashScene);
    runtime.RegisterScene(SceneNames::Gameplay, [this](engine::Runtime& rt) { Build(rt); });
    runtime.LoadScene(SceneNames::Splash);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(content && RemoteConfigController::Instance(runtime).Synchronised())) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "the gameplay scene or the remote configuration never came";
        break;
      }
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Frames(1);
  }

  void UseRemoteConfig(const std::string& document) {
    const auto file = f.dir.path() / "remote.json";
    std::ofstream(file, std::ios::binary) << document;
    engine::Settings settings;
    RemoteConfigSource::DeclareSettings(settings);
    EXPECT_TRUE(settings.SetOverride(RemoteConfigSource::kLocationSetting, file.string()));
    f.platform = std::make_shared<engine::PlatformServices>(f.dir.path(), std::move(settings));
    runtime.SetPlatform(f.platform);
  }

  void Build(engine::Runtime& rt) {
    engine::Canvas& canvas = ui::MakeCanvas(rt, "MainCanvas");
    engine::SceneObject& bar =
        ui::MakeRect(rt, "statusBar", canvas.Object(), ui::At({0.5f, 0}, {1080, 140}, {0, 70})).Object();
    bar.SetActive(false);
    gold = &ui::MakeLabel(rt, "txtGold", bar, ui::At({0.3f, 0.5f}, {300, 100}), "0", 56);
    auto& currency = bar.AddComponent<CurrencyController>();
    currency.txtGold = engine::RefTo(gold);
    currency.tfIconGold =
        ui::MakeRect(rt, "iconGold", bar, ui::At({0.1f, 0.5f}, {100, 100})).Object().GetRef();
    bar.SetActive(true);

    menu = &rt.CreateObject("MainMenuController").AddComponent<MainMenuController>();
    menuScreen = &ui::MakeRect(rt, "mainMenu", canvas.Object(), ui::Fill()).Object();
    menu->mainMenu = menuScreen->GetRef();
    engine::Button& watch =
        ui::MakeButton(rt, "btnWatchCoin", *menuScreen, ui::At({0.85f, 0.3f}, {200, 200}), "button", {});
    watch.onClick.Add([m = menu] { m->OnWatch(); });
    menu->btnWatchCoin = engine::RefTo(&watch);
    menu->btnFreeCoins = engine::RefTo(&watch);
    menu->txtWatchCoinDes =
        engine::RefTo(&ui::MakeLabel(rt, "txtWatchCoinDes", watch.Object(), ui::Fill(), "", 40));
    notiShop = &rt.CreateObject("notiShop", menuScreen);
    menu->notiShop = notiShop->GetRef();
    content.emplace(BuildChestShopContent(rt, *menuScreen, canvas.Object(), *menu));
  }

  PlayerData& Player() { return DataController::Instance(runtime).GetPlayerData(); }
  // Frames of 1/60 s; the wall clock moves with them.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      f.clock->Advance(1.0 / 60.0);
      runtime.Frame(1.0 / 60.0);
    }
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  void SetLocal(int hour, int minute, double second, int day = 10) {
    f.clock->SetLocal(
        engine::DateTime::FromCivil(2026, 3, day, hour, minute, second, engine::DateTime::Kind::Local));
  }
  // Hides and shows the menu screen, as returning from a level does: the chests refresh.
  void ShowMenuAgain() {
    menuScreen->SetActive(false);
    menuScreen->SetActive(true);
  }
  // Runs the game time on past the interstitial interval of the built-in ads configuration.
  void PastInterstitialInterval() { Seconds(91); }

  ChestPanel& Chest() { return content->chestPanel; }
  ShopPanel& Shop() { return content->shopPanel; }
  std::string Text(std::string_view path) { return driver.LabelText(path); }
  // The texts the label changes to while `seconds` go by, in order.
  std::vector<std::string> TextsShown(std::string_view path, double seconds) {
    std::string last = Text(path);
    std::vector<std::string> seen;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Frames(1);
      if (Text(path) != last) seen.push_back(last = Text(path));
    }
    return seen;
  }
  bool Pressable(std::string_view path) {
    engine::Button* button = driver.FindButton(path);
    return button && button->IsInteractable();
  }
  // The analytics lines that name the event.
  std::vector<std::string> Events(std::string_view event) const {
    std::vector<std::string> found;
    for (const std::string& line : AnalyticsLines(f.dir.path()))
      if (line.find("\"event\":\"" + std::string(event) + "\"") != std::string::npos) found.push_back(line);
    return found;
  }
};

}  // namespace brimlo::testing
