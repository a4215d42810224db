#pragma once
#include <cstdint>

#include "engine/routine/routine.h"
#include "engine/scene/ref.h"
#include "game/ui/panel_controller.h"

namespace engine {
class AnimationPlayer;
class Button;
class TextLabel;
class UiRect;
}  // namespace engine

namespace brimlo {

// Pays out the stars of a won level from the fifth on: plainly, or multiplied by where a swinging
// pointer stands over the scale (×2 at the ends to ×5 in the middle) after a rewarded video. Then the
// new item pack, when one is due, and the next-stage panel.
class ClaimStarPanel : public PanelController {
 public:
  // The pointer's distance from the scale's middle beyond which each lower multiplier begins.
  static constexpr float kZoneX2 = 272.5f;
  static constexpr float kZoneX3 = 186.5f;
  static constexpr float kZoneX4 = 78.5f;

  // Only its horizontal local position is read.
  engine::Ref<engine::UiRect> pointer;
  // Swings the pointer while the player chooses; frozen once a claim is pressed.
  engine::Ref<engine::AnimationPlayer> scaleAnim;
  int32_t multiplier = 5;
  engine::Ref<engine::TextLabel> txtMul, txtStar;
  int32_t realMultiplier = 1;
  int32_t starEarn = 0;
  // The two claim buttons; neither takes a press once a claim is under way.
  engine::Ref<engine::Button> btnClaim, btnClaimX;

  // The multiplier over a pointer at that local x; a position on a limit counts to the inner zone.
  static int32_t MultiplierAt(float x);

  void Init() override;
  void OnClaimNormal();
  // A rewarded video, then the claim times the multiplier; with no video ready only the note under
  // the button shows, and the pointer swings on.
  void OnClaimX();
  // Credits the stars times the multiplier, closes, and opens the next-stage panel.
  void Claim();
  void OnClose() override;
  // Counts the stars up to the multiplied sum, then claims.
  engine::Routine IStartX2();

 protected:
  void Update() override;

 private:
  void Freeze();
  void LockClaims();
};

}  // namespace brimlo
