#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/runtime.h"
#include "game/ads/fake_ads_provider.h"
#include "game/core/data_controller.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/ui/main_menu_controller.h"
#include "support/gameplay_driver.h"
#include "support/ui_driver.h"

namespace brimlo::testing {

// The real game run into its gameplay scene, menu and panels, with an ad source whose videos the
// test makes ready.
struct PanelsFixture : ::testing::Test {
  // 0.42 s of closing at 60 frames a second, and a little more.
  static constexpr int kCloseFrames = 27;

  GameFixture f;
  GameplayDriver play{f};
  UiDriver ui{*f.runtime};
  FakeAdsProvider* ads = nullptr;

  void SetUp() override;

  MainMenuController& Menu() const { return MainMenuController::Instance(*f.runtime); }
  GameplayController& G() const { return GameplayController::Instance(*f.runtime); }
  DataController& Data() const { return DataController::Instance(*f.runtime); }
  PlayerData& Player() const { return Data().GetPlayerData(); }

  // Whether the panel's object is visible in the scene (its canvas showing too).
  static bool Shows(const engine::Ref<PanelController>& panel);
  PanelController* Current() const { return Menu().currentPanel.Get(); }
  // The names of the panels that show, in the scene's order.
  std::vector<std::string> Showing() const;
  // Starts the level of that index from the menu, as the selection's Play does, and runs it until
  // touch opens.
  void Begin(int level);
  // Shows the booster selection from the menu at that level index.
  void OpenSelection(int level);
  // Sends one item of each of seven kinds: the tray fills and the level is lost out of box.
  void FillTray();
  void Frames(int n) { f.Frames(n); }
};

}  // namespace brimlo::testing
