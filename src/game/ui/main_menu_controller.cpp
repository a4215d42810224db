/*
 * Runs the menu side of the game scene: start-up settings, the panel queue, the refresh of the
 * main menu and the moves between menu, booster selection, level and new pack. OnMainMenu is the
 * hub: it redraws level progress, tutorial state, buttons and the video offer from the player's
 * data and the remote config, then starts the star flight and the banner when they are due. The
 * queue shows one panel at a time and hands over only while currentPanel is empty.
 */
#include "game/ui/main_menu_controller.h"

#include <algorithm>
#include <string>

#include "engine/platform/device_info.h"
#include "engine/platform/screen.h"
#include "engine/scene/runtime.h"
#include "engine/ui/animation_player.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/ads/ads_controller.h"
#include "game/core/data_controller.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/services/remote_config/remote_config_controller.h"
#include "game/services/sound/sound_controller.h"
#include "game/tools/tools.h"
#include "game/ui/ui_refs.h"

namespace brimlo {
namespace {

// The share of the way from the last level index that unlocked a pack to the next one that does.
float PackProgress(const std::vector<int32_t>& objectAddQty, int32_t a) {
  // With packs at indexes 2 and 7 and a = 4, prev is 2 and next is 8, so the bar shows (4 - 2) /
  // (8 - 2), a third. The min keeps the backward search inside the table when the level is past
  // its end.
  int32_t prev = 0;
  for (int32_t j = std::min<int32_t>(a, static_cast<int32_t>(objectAddQty.size())) - 1; j >= 0; --j) {
    if (objectAddQty[static_cast<std::size_t>(j)] != 0) {
      prev = j;
      break;
    }
  }
  // A found pack gives at least 1, so 0 can stand for none. The search starts at a, which keeps
  // next above prev and the divisor positive.
  int32_t next = 0;
  for (int32_t i = a; i < static_cast<int32_t>(objectAddQty.size()); ++i) {
    if (objectAddQty[static_cast<std::size_t>(i)] != 0) {
      next = i + 1;
      break;
    }
  }
  // A table with no pack left before the milestone levels: nothing is on its way, the bar is full.
  if (next == 0) return 1;
  return static_cast<float>(a - prev) / static_cast<float>(next - prev);
}

}  // namespace

void MainMenuController::Awake() {
  Singleton::Awake();
}

void MainMenuController::Start() {
  // The pointer reads one touch, the first, already: there is no multi-touch to switch off.
  GetRuntime().Time().targetFrameRate = 60;
  // The one music setting governs both the sound effects and the background music.
  const bool music = DataController::Instance(GetRuntime()).GetPlayerData().music;
  SoundController& sound = SoundController::Instance(GetRuntime());
  sound.MuteSound(!music);
  sound.MuteBGM(!music);
  OnMainMenu();
  FitCanvases();
}

// A 1080 by 1920 screen gives 17280 on both sides, so it is not wide and matches the width.
void MainMenuController::FitCanvases() {
  const auto& screen = GetRuntime().Module<engine::Screen>();
  // Wider than 9:16 matches the height, else the width; compared in integers so 9:16 is exact.
  const bool wide = static_cast<int64_t>(screen.Width()) * 16 > static_cast<int64_t>(screen.Height()) * 9;
  for (const auto& scaler : {canvasScaler, canvasScaler2})
    if (scaler) scaler->matchWidthOrHeight = wide ? 1.0f : 0.0f;
}

void MainMenuController::PopPanel() {
  if (currentPanel) return;
  while (!queuePanelsToOpen.empty()) {
    // Copied, not referenced, because pop_front destroys the queue's own entry.
    const engine::Ref<PanelController> next = queuePanelsToOpen.front();
    queuePanelsToOpen.pop_front();
    // A panel destroyed while it waited is passed over.
    PanelController* panel = next.Get();
    if (!panel) continue;
    // Set before Init, so that a PopPanel call made during Init returns at once.
    currentPanel = next;
    panel->Init();
    return;
  }
}

bool MainMenuController::Waits(const PanelController& panel) const {
  return std::ranges::any_of(queuePanelsToOpen, [&panel](const engine::Ref<PanelController>& waiting) {
    return waiting.Get() == &panel;
  });
}

void MainMenuController::OnMainMenu() {
  if (btnPlay) {
    // Ends the tutorial look left by an earlier visit. It has to come before CheckTut, which hides
    // the elements and starts the breathing again while the tutorial is still unfinished.
    auto* breath = btnPlay->GetComponent<engine::AnimationPlayer>();
    // The engine keeps components for the object's life: a switched-off player is a removed one.
    if (breath && breath->Enabled()) {
      breath->SetEnabled(false);
      ShowAll(tutObjectsToHide, true);
    }
  }
  Show(mainMenu, true);
  InitDatas();
  CheckTut();
  CheckButtons();
  CheckWatchCoin();
  // InitDatas and the checks do not touch the waiting stars; the flight itself clears them when it
  // ends.
  if (starClaimToChest > 0) StartRoutine(ISpawnStar());

  const auto devices = RemoteConfigController::Instance(GetRuntime()).testDevices();
  const std::string device = engine::device::UniqueIdentifier(GetRuntime().Platform().Prefs());
  Show(testObjects, std::find(devices->begin(), devices->end(), device) != devices->end());

  AdsController& ads = AdsController::Instance(GetRuntime());
  // Asks for the banner only while none has been shown and once the player has reached the
  // configured level.
  if (!ads.BannerShowed() && DataController::Instance(GetRuntime()).Level() >=
                                 RemoteConfigController::Instance(GetRuntime()).adsConfig()->levelShow)
    ads.LoadBanner();
}

void MainMenuController::InitDatas() {
  const int32_t level = DataController::Instance(GetRuntime()).Level();
  // The stored level counts from 0, the label from 1.
  if (txtCurrentLevel) txtCurrentLevel->SetText(std::to_string(level + 1));
  const int32_t a = std::max(0, level);
  float fill = 0;
  // From level 30 on the bar fills in steps of ten levels without the table: level 34 shows 0.4
  // and level 40 starts again at 0.
  if (a >= 30)
    fill = static_cast<float>(a % 10) / 10.0f;
  else
    fill = PackProgress(RemoteConfigController::Instance(GetRuntime()).levelData()->objectAddQty, a);
  if (prgLevel) prgLevel->fillAmount = fill;
}

void MainMenuController::CheckTut() {
  if (DataController::Instance(GetRuntime()).GetPlayerData().tutorialState != 0) {
    ShowAll(tutObjectsToHide, true);
    return;
  }
  ShowAll(tutObjectsToHide, false);
  if (!btnPlay) return;
  auto* breath = btnPlay->GetComponent<engine::AnimationPlayer>();
  // Added only when the button has none: OnMainMenu switches the player off without removing it,
  // so later visits reuse it.
  if (!breath) breath = &btnPlay->AddComponent<engine::AnimationPlayer>();
  breath->SetEnabled(true);
  breath->SetController(animBreath);
  breath->Play(kBreathState);
}

void MainMenuController::CheckButtons() {
  DataController& data = DataController::Instance(GetRuntime());
  Show(adsQivo, data.Level() > 0);
  Show(btnShop, data.Level() > 8);
  const double freeAt =
      Torvik::Tools::Tools::ConvertFromUnixTime(data.GetPlayerData().coinFreeTimestamp).SecondsSince2000();
  // The badge appears from the very moment the free coins are due, as a difference of 0 counts.
  Show(notiShop, freeAt - GetRuntime().GetClock().Now().SecondsSince2000() <= 0);
}

void MainMenuController::OnOpenSelectBooster() {
  SoundController::Instance(GetRuntime()).PlaySound("play");
  Open(selectBoosterPanel);
}

void MainMenuController::OnPlay() {
  Close(selectBoosterPanel);
  Show(mainMenu, false);
  GameplayController::Instance(GetRuntime()).NewGame();
}

void MainMenuController::OnRetry() {
  // A retry can come from any of these three panels, so all are closed before the booster
  // selection opens.
  Close(failPanel);
  Close(nextStagePanel);
  Close(pausePanel);
  Open(selectBoosterPanel);
}

void MainMenuController::OnOpenNewPack() {
  // The two canvases swap: the main one stays hidden until OnClosePack brings it back.
  Show(mainCanvas, false);
  Show(newPackCanvas, true);
  Open(newPackPanel);
}

void MainMenuController::OnClosePack() {
  Close(newPackPanel);
  Show(mainCanvas, true);
  Show(newPackCanvas, false);
}

bool MainMenuController::MainMenuShown() const {
  return mainMenu && mainMenu->ActiveSelf();
}

void MainMenuController::TestAddGold() {
  DataController& data = DataController::Instance(GetRuntime());
  data.EarnGold(kDebugGold);
}

void MainMenuController::TestNextLevel() {
  GameplayController::Instance(GetRuntime()).OnLevelUp();
}

}  // namespace brimlo
