/*
 * Reads the level's star bonus at Init, turns the swinging pointer's position into a multiplier
 * every frame, and pays out on a claim. The plain claim runs straight through to the payout, while
 * the multiplied one waits for the video's reward and a count-up that ends in the same payout.
 * Both set realMultiplier before Claim() uses it, and closing may open the new item pack before
 * the next-stage panel.
 */
#include "game/ui/claim_star_panel.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/animation_player.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/ads_controller.h"
#include "game/core/data_controller.h"
#include "game/core/unlocked_kinds.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/services/analytics/tracking.h"
#include "game/services/remote_config/remote_config_controller.h"
#include "game/tools/tools.h"
#include "game/ui/main_menu_controller.h"
#include "game/ui/no_video_note.h"

namespace brimlo {
namespace {

using Torvik::Tools::Tools;

constexpr float kCountSeconds = 1;
constexpr float kClaimAfterCountSeconds = 0.5f;

}  // namespace

int32_t ClaimStarPanel::MultiplierAt(float x) {
  const float distance = std::abs(x);
  // Tested from the outside in with strict limits: a distance of 200 gives 3, and exactly 186.5
  // falls through to 4.
  if (distance > kZoneX2) return 2;
  if (distance > kZoneX3) return 3;
  if (distance > kZoneX4) return 4;
  return 5;
}

void ClaimStarPanel::Init() {
  PanelController::Init();
  starEarn = GameplayController::Instance(GetRuntime()).currentStarBonus;
  if (txtStar) txtStar->SetText(Tools::FormatNum(starEarn));
  // Undoes the freeze and the locked buttons of an earlier claim, since the same panel is opened
  // again after later levels.
  if (scaleAnim) scaleAnim->SetSpeed(1);
  if (btnClaim) btnClaim->interactable = true;
  if (btnClaimX) btnClaimX->interactable = true;
}

void ClaimStarPanel::Update() {
  if (!pointer) return;
  multiplier = MultiplierAt(pointer->GetTransform().LocalPosition().x);
  if (txtMul) txtMul->SetText(fmt::format("x{}", multiplier));
}

void ClaimStarPanel::Freeze() {
  if (scaleAnim) scaleAnim->SetSpeed(0);
}

void ClaimStarPanel::LockClaims() {
  if (btnClaim) btnClaim->interactable = false;
  if (btnClaimX) btnClaimX->interactable = false;
}

void ClaimStarPanel::OnClaimNormal() {
  Freeze();
  LockClaims();
  realMultiplier = 1;
  AdsController::Instance(GetRuntime()).ShowInterstitial(0);
  Claim();
}

void ClaimStarPanel::OnClaimX() {
  // Without a video the pointer swings on and both claims stay: only the note shows.
  if (!RewardVideoReadyOrNote(GetRuntime(), btnClaimX.Get())) return;
  // Stopped before the video starts, so that the multiplier read on reward is the one the player
  // pressed on.
  Freeze();
  // The panel may be destroyed while the video plays, so the callback holds a reference and checks
  // it.
  AdsController::Instance(GetRuntime()).ShowVideoReward([self = engine::RefTo(this)] {
    ClaimStarPanel* panel = self.Get();
    if (!panel) return;
    panel->LockClaims();
    panel->realMultiplier = panel->multiplier;
    panel->StartRoutine(panel->IStartX2());
    Tracking::TrackLevel(panel->GetRuntime(), "WatchVideo", "addStar");
  });
}

engine::Routine ClaimStarPanel::IStartX2() {
  co_await Tools::IGrowUpNumber(
      true, txtStar, starEarn, starEarn * realMultiplier, kCountSeconds, "x{0}", 0, [this] { Claim(); },
      kClaimAfterCountSeconds);
}

void ClaimStarPanel::Claim() {
  // With 20 stars at x3 the bonus becomes 60 and EarnStar receives the missing 40; a plain claim
  // leaves the bonus alone and earns 0.
  GameplayController::Instance(GetRuntime()).currentStarBonus *= realMultiplier;
  DataController& data = DataController::Instance(GetRuntime());
  // The level-up paid the stars once; a multiplier adds the rest.
  data.EarnStar((realMultiplier - 1) * starEarn);
  OnClose();
  if (PanelController* next = MainMenuController::Instance(GetRuntime()).nextStagePanel.Get()) next->OnOpen();
}

void ClaimStarPanel::OnClose() {
  // The panel closes first, so the pack never opens over it.
  PanelController::OnClose();
  if (!UnlockedKinds::PackDue(DataController::Instance(GetRuntime()).Level(),
                              *RemoteConfigController::Instance(GetRuntime()).levelData()))
    return;
  MainMenuController::Instance(GetRuntime()).OnOpenNewPack();
}

}  // namespace brimlo
