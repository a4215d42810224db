// The countdown, the win and its time stars, the level-up, losing, pause and the two continues.
#include <fmt/format.h>
#include <algorithm>

#include "engine/scene/runtime.h"
#include "engine/ui/text_label.h"
#include "game/ads/ads_controller.h"
#include "game/core/data_controller.h"
#include "game/core/unlocked_kinds.h"
#include "game/gameplay/flying_item.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/item_controller.h"
#include "game/gameplay/item_touch.h"
#include "game/services/analytics/tracking.h"
#include "game/services/remote_config/remote_config_controller.h"
#include "game/services/sound/sound_controller.h"
#include "game/tools/saturating_add.h"
#include "game/tools/tools.h"
#include "game/ui/main_menu_controller.h"
#include "game/ui/panel_controller.h"
#include "game/ui/ui_refs.h"

namespace brimlo {

void GameplayController::ShowTime(int seconds) {
  if (!txtTimeLeft) return;
  // 125 seconds show as 02:05. The last countdown step leaves time at -1, which the clamp shows as
  // 00:00.
  const int shown = std::max(0, seconds);
  txtTimeLeft->SetText(fmt::format("{:02}:{:02}", (shown / 60) % 60, shown % 60));
}

void GameplayController::StarTimeCountdown() {
  // Stopping the previous routine first keeps a single countdown running; two would take two
  // seconds off per second.
  StopRoutine(CCountdownTime);
  CCountdownTime = StartRoutine(ICountdownTime());
}

void GameplayController::StopTimeCountdown() {
  StopRoutine(CCountdownTime);
}

// Each run handles one tick, then starts its successor and stores the new handle, so
// StopTimeCountdown reaches the current one. With time at 2 it shows 2, 1 and 0 a second apart,
// and the run that shows 0 brings time to -1 and loses the level.
engine::Routine GameplayController::ICountdownTime() {
  ShowTime(time);
  // Out of play the ticks go on but the time stands still, so a pause needs no restart of the
  // countdown.
  if (InPlay()) time -= 1;
  if (time >= 0) {
    co_await engine::WaitSeconds(1);
    CCountdownTime = StartRoutine(ICountdownTime());
  } else {
    OnLoseLevel(false);
  }
}

engine::Routine GameplayController::ICheckWin() {
  if (DataController::Instance(GetRuntime()).Level() > 0) co_await engine::WaitSeconds(1);
  // The counts are read after the wait, so the win rests on how they stand at that moment.
  if (totalItemSpawn == 0 || totalItemClick == 0) OnWinLevel();
}

void GameplayController::OnWinLevel() {
  // Once per level, and never after a loss.
  if (state_ == LevelState::Won || state_ == LevelState::Lost || state_ == LevelState::Ended) return;
  // Set before the routine starts, so a second call returns above and the time left stops falling
  // while the win plays.
  SetState(LevelState::Won);
  StartRoutine(IOnWinLevel());
}

// Pays one star for each started 30 seconds. 65 seconds left go to 35, 5 and -25, which makes
// three stars; 0 seconds left make none.
engine::Routine GameplayController::IOnWinLevel() {
  if (DataController::Instance(GetRuntime()).Level() > 0) co_await engine::WaitSeconds(1);
  float newTime = static_cast<float>(time);
  StopTimeCountdown();
  const glm::vec3 icon = iconStar ? iconStar->GetTransform().Position() : glm::vec3(0);
  while (newTime > 0) {
    newTime -= 30;
    // Counted when the star takes off. The landing only plays the sound and shows the total as it
    // stands by then, which may include stars launched later.
    currentStarBonus += 1;
    FlyingItem::Init(GetRuntime(), flyItem, tfTxtTimeLeft.Get(), {icon.x + 25, icon.y - 25, 0}, [this] {
      SoundController::Instance(GetRuntime()).PlaySound("starCollect");
      if (txtStar) txtStar->SetText(Torvik::Tools::Tools::FormatNum(currentStarBonus));
    });
    ShowTime(static_cast<int>(std::max(0.0f, newTime)));
    co_await engine::WaitSeconds(0.1);
  }
  co_await engine::WaitSeconds(1);
  OnLevelUp();
}

void GameplayController::OnLevelUp() {
  DataController& data = DataController::Instance(GetRuntime());
  PlayerData& player = data.GetPlayerData();
  data.SetLevel(Torvik::Tools::SaturatingAdd(player.level, 1, 0, PlayerLimits::kMaxLevel));
  // Read after SetLevel, so all that follows works with the level just reached.
  const int L = player.level;
  // The won level's stars (at x1: the claim panel pays only what its multiplier adds) and its new
  // kinds are the player's now, whatever panel the player leaves the game at.
  data.EarnStar(currentStarBonus);
  const auto tables = RemoteConfigController::Instance(GetRuntime()).levelData();
  const auto catalogue = static_cast<int32_t>(ItemController::Instance(GetRuntime()).itemTemplates.size());
  newKinds = UnlockedKinds::UnlockPack(player, L, *tables, catalogue);
  MainMenuController& menu = MainMenuController::Instance(GetRuntime());
  if (L >= 5) {
    Open(menu.claimStarPanel);
  } else {
    if (UnlockedKinds::PackDue(L, *tables)) menu.OnOpenNewPack();
    Open(menu.nextStagePanel);
  }
  // OnLoseLevel raises this count no further than 2. A win here then moves 2 to 3, and 3 to 7 stay
  // as they are.
  if ((player.loseCount > 7 || player.loseCount == 2) && L >= 30) player.loseCount += 1;
  if (L >= 30) data.GenerateLevelDifficult();
  player.winCount = L % 5 == 0 ? 5 : 0;
  data.SetUfoCount(data.UfoCount() + 1);
  SoundController::Instance(GetRuntime()).PlaySound("gameReward");
  if (player.tutorialState == 0) player.tutorialState = 1;
  AdsController& ads = AdsController::Instance(GetRuntime());
  if (!ads.BannerShowed() && L >= RemoteConfigController::Instance(GetRuntime()).adsConfig()->levelShow)
    ads.LoadBanner();
  LevelEnded.Invoke(LevelResult::Won);
}

void GameplayController::OnLoseLevel(bool outOfBox) {
  // A level is lost once: a landing that fills the tray on the tick the time runs out is one loss.
  // A loss that lands behind the pause panel is a loss all the same.
  if (state_ != LevelState::Playing && state_ != LevelState::Paused) return;
  // The state changes before the panel opens and the event is raised, so both find the level out
  // of play and a repeated call ends at the check above.
  SetState(LevelState::Lost);
  DataController& data = DataController::Instance(GetRuntime());
  PlayerData& player = data.GetPlayerData();
  if (player.loseCount <= 1 && player.level >= 30) player.loseCount += 1;
  MainMenuController& menu = MainMenuController::Instance(GetRuntime());
  Open(outOfBox ? menu.outOfBoxPanel : menu.outOfTimePanel);
  data.SetUfoCount(data.UfoCount() - 1);
  SoundController::Instance(GetRuntime()).PlaySound("softFail");
  LevelEnded.Invoke(outOfBox ? LevelResult::OutOfBox : LevelResult::OutOfTime);
}

void GameplayController::OnPause() {
  if (!InPlay()) return;
  SetState(LevelState::Paused);
  Open(MainMenuController::Instance(GetRuntime()).pausePanel);
  AdsController::Instance(GetRuntime()).ShowInterstitial(0);
}

void GameplayController::OnResume() {
  if (PanelController* pause = MainMenuController::Instance(GetRuntime()).pausePanel.Get()) pause->OnClose();
  // ReturnToPlay acts only if the level is still paused after the half second, so a loss in
  // between stands.
  StartRoutine(IReturnToPlay(0.5, LevelState::Paused));
}

// Sends the whole tray back to the box. Play resumes when a flight lands (IMoveToPosition calls
// ResumeAfterContinue), at least a frame later, so the tray is already empty when ReturnToPlay
// checks whether it is full.
void GameplayController::OnClearBoxes() {
  ItemController& items = ItemController::Instance(GetRuntime());
  for (ItemTouch* item : itemArray) items.MoveToSpawnpoint(*item);
  // The items of a full tray of seven have to be tapped again.
  totalItemClick += 7;
  itemArray.clear();
  Tracking::TrackLevel(GetRuntime(), "ResetSlot");
}

// After a loss at -1 the player gets 59 seconds. The countdown has ended by then and must be
// started anew; its first run takes nothing off, since the level stays lost for another half
// second.
void GameplayController::OnAddMoreTime() {
  time += 60;
  StarTimeCountdown();
  StartRoutine(IReturnToPlay(0.5, LevelState::Lost));
  Tracking::TrackLevel(GetRuntime(), "AddTime");
}

}  // namespace brimlo
