/*
 * Builds the rescue, fail, pause, level result and new pack panels. Each builder starts from a
 * hidden root, lays out texts and buttons, then adds the panel's component to the root, hands it
 * the references it needs and connects the taps. Handlers capture the panel by reference and look
 * up the gameplay or menu controller at the tap, through the panel's runtime, so building a panel
 * does not touch those controllers. The returned reference is the component on the root, which
 * BuildPanelsScene stores in the menu controller.
 */
#include "game/content/result_panels_scene.h"

#include "engine/scene/runtime.h"
#include "engine/ui/animation_player.h"
#include "game/ads/banner_inset.h"
#include "game/content/gameplay_hud.h"
#include "game/content/panel_frame.h"
#include "game/content/ui_builder.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/ui/claim_star_panel.h"
#include "game/ui/fail_panel.h"
#include "game/ui/main_menu_controller.h"
#include "game/ui/new_pack_panel.h"
#include "game/ui/next_stage_panel.h"
#include "game/ui/pause_panel.h"
#include "game/ui/rescue_panels.h"

namespace brimlo {
namespace {

using namespace PanelFrame;
using ui::At;

// The new pack's title and button: slimmer than a window's, for the band they share with the
// spinning kinds.
constexpr float kPackTitleHeight = 140;
constexpr float kPackButtonHeight = 150;

// A wide button of the window, its top `top` units below the window's top.
engine::Button& MakeWideButton(engine::Runtime& runtime, std::string name, engine::SceneObject& window,
                               float top, engine::Color color, std::string caption,
                               float height = kButtonHeight) {
  return ui::MakeButton(runtime, std::move(name), window, At({0.5f, 0}, {620, height}, {0, top}), "button",
                        color, std::move(caption), kCaptionSize);
}

// Leaves the level for the menu and closes the panel.
void GoHome(PanelController& panel) {
  // The runtime comes from the panel, so a handler needs to capture nothing else. The level is
  // left first and the panel closed after it.
  GameplayController::Instance(panel.GetRuntime()).OnMainMenu();
  panel.OnClose();
}

// The shared body of the out-of-space and out-of-time panels. Panel must have btnAction, free and
// notFree, and the methods OnAction and OnCloseNoAction. The action button is built with two
// faces, one free and one with a price, and the panel receives both so that it can show the one
// that applies.
template <class Panel>
Panel& BuildRescuePanel(engine::Runtime& runtime, engine::SceneObject& canvas, std::string name,
                        std::string title, std::string sprite, std::string offer) {
  // A light backdrop: the tray above the window stays in plain sight while the player decides.
  engine::SceneObject& root = MakeRoot(runtime, canvas, std::move(name), 0.25f);
  // Down the 960 units of the window, the picture covers 180 to 440, the offer 455 to 535, the
  // action 560 to 750 and giving up 780 to 930. A taller part means moving those below it.
  engine::SceneObject& w = MakeWindow(runtime, root, {960, 960}, std::move(title)).Object();
  ui::MakeImage(runtime, "icon", w, At({0.5f, 0}, {260, 260}, {0, 180}), std::move(sprite), kInk);
  ui::MakeLabel(runtime, "txtOffer", w, At({0.5f, 0}, {860, 80}, {0, 455}), std::move(offer), kTextSize);

  // Made without a caption, since the two faces below carry the texts.
  engine::Button& action = MakeWideButton(runtime, "btnAction", w, 560, kGo, "", 190);
  engine::SceneObject& free =
      ui::MakeLabel(runtime, "free", action.Object(), ui::Fill(), "Continue FREE", kCaptionSize).Object();
  engine::SceneObject& notFree = ui::MakeRect(runtime, "notFree", action.Object(), ui::Fill()).Object();
  ui::MakeLabel(runtime, "caption", notFree, At({0.5f, 0.5f}, {300, 100}, {-90, 0}), "Continue",
                kCaptionSize);
  ui::MakeImage(runtime, "coin", notFree, At({0.5f, 0.5f}, {80, 80}, {110, 0}), "coin", kGold);
  // The price is read from the panel's own constant, so a change there shows here too.
  ui::MakeLabel(runtime, "price", notFree, At({0.5f, 0.5f}, {140, 100}, {210, 0}),
                std::to_string(RescuePanel::kPrice), kCaptionSize, kGold);
  engine::Button& giveUp = MakeWideButton(runtime, "btnGiveUp", w, 780, kQuiet, "Give up", 150);

  auto& panel = root.template AddComponent<Panel>();
  panel.btnAction = engine::RefTo(&action);
  panel.free = free.GetRef();
  panel.notFree = notFree.GetRef();
  action.onClick.Add([&panel] { panel.OnAction(); });
  // Giving up has a method of its own instead of the plain OnClose, so the panel can tell a
  // refusal from other ways of closing.
  giveUp.onClick.Add([&panel] { panel.OnCloseNoAction(); });
  return panel;
}

// The swing of the claim pointer across the whole scale and back.
engine::AnimationClip PointerSwing(float reach) {
  engine::AnimationClip swing;
  swing.length = 2.4;
  swing.loop = true;
  // The swing starts and ends in the middle, so the loop has no jump. The first leg covers 330
  // units in 0.6 s and the long one 660 in 1.2 s, so with a reach of 330 the average speed is 550
  // units a second on every leg.
  swing.offsetX = {{0.0f, 0.0f}, {0.6f, reach}, {1.8f, -reach}, {2.4f, 0.0f}};
  return swing;
}

// The multiplier scale: ×5 in the middle down to ×2 at both ends, with the pointer over it.
engine::UiRect& MakeMultiplierScale(engine::Runtime& runtime, engine::SceneObject& window, float top) {
  // Half the scale's width, and also how far the pointer swings, so its centre turns back exactly
  // at the ends.
  constexpr float kReach = 330;
  engine::SceneObject& scale =
      ui::MakeRect(runtime, "scale", window, At({0.5f, 0}, {2 * kReach, 100}, {0, top})).Object();
  struct Zone {
    float from, to;
    int multiplier;
  };
  // Each zone runs from its inner to its outer edge, measured from the middle, and starts where
  // the next one inwards ends. The edges come from ClaimStarPanel, so the painted zones follow
  // that class's constants.
  const Zone zones[] = {{ClaimStarPanel::kZoneX2, kReach, 2},
                        {ClaimStarPanel::kZoneX3, ClaimStarPanel::kZoneX2, 3},
                        {ClaimStarPanel::kZoneX4, ClaimStarPanel::kZoneX3, 4}};
  // Matched to the zones by position, so both lists need the same length and order.
  const engine::Color shades[] = {{0.85f, 0.3f, 0.25f, 1}, {0.95f, 0.55f, 0.2f, 1}, {0.95f, 0.8f, 0.25f, 1}};
  for (std::size_t i = 0; i < std::size(zones); ++i) {
    const Zone& z = zones[i];
    // Each zone is painted twice, mirrored about the middle. A zone from 200 to 300, for instance,
    // would be 100 wide with its centre at -250 and at 250.
    for (float side : {-1.0f, 1.0f}) {
      engine::Image& part = ui::MakeImage(
          runtime, "zone" + std::to_string(z.multiplier), scale,
          At({0.5f, 0.5f}, {z.to - z.from, 100}, {side * (z.from + z.to) / 2, 0}), "bar", shades[i]);
      ui::MakeLabel(runtime, "caption", part.Object(), ui::Fill(), "x" + std::to_string(z.multiplier), 36);
    }
  }
  // The x5 zone lies across the middle as one piece, twice kZoneX4 wide, so it meets the x4 zones
  // on both sides.
  engine::Image& middle = ui::MakeImage(runtime, "zone5", scale,
                                        At({0.5f, 0.5f}, {2 * ClaimStarPanel::kZoneX4, 100}), "bar", kGo);
  ui::MakeLabel(runtime, "caption", middle.Object(), ui::Fill(), "x5", 44);

  // Made last, so it is drawn over the zones. At 150 tall on a scale of 100 it stands out 25 units
  // above and below. Centred on the scale, its offset is 0 in the middle of the x5 zone.
  engine::Image& pointer = ui::MakeImage(runtime, "white", scale, At({0.5f, 0.5f}, {24, 150}), "white", kInk);
  auto& swing = pointer.Object().AddComponent<engine::AnimationPlayer>();
  swing.AddState("Swing", PointerSwing(kReach));
  swing.SetDefaultState("Swing");
  return *pointer.Layout();
}

}  // namespace

OutOfBoxPanel& BuildOutOfBoxPanel(engine::Runtime& runtime, engine::SceneObject& canvas) {
  return BuildRescuePanel<OutOfBoxPanel>(runtime, canvas, "OutOfBoxPanel", "Out of space!", "sets",
                                         "Empty the tray and go on?");
}

OutOfTimePanel& BuildOutOfTimePanel(engine::Runtime& runtime, engine::SceneObject& canvas) {
  return BuildRescuePanel<OutOfTimePanel>(runtime, canvas, "OutOfTimePanel", "Time's up!", "clock",
                                          "Play 60 more seconds?");
}

FailPanel& BuildFailPanel(engine::Runtime& runtime, engine::SceneObject& canvas) {
  engine::SceneObject& root = MakeRoot(runtime, canvas, "FailPanel");
  engine::SceneObject& w = MakeWindow(runtime, root, {960, 760}, "Level failed").Object();
  ui::MakeLabel(runtime, "txtMessage", w, At({0.5f, 0}, {860, 160}, {0, 200}), "So close! Try it again.",
                kTextSize);
  engine::Button& retry = MakeWideButton(runtime, "btnRetry", w, 390, kGo, "Retry");
  engine::Button& home = MakeWideButton(runtime, "btnHome", w, 590, kQuiet, "Home", 150);
  auto& panel = root.AddComponent<FailPanel>();
  // Both ways out call OnShowAds first, before the level is restarted or left.
  retry.onClick.Add([&panel] {
    panel.OnShowAds();
    MainMenuController::Instance(panel.GetRuntime()).OnRetry();
  });
  home.onClick.Add([&panel] {
    panel.OnShowAds();
    GoHome(panel);
  });
  return panel;
}

PausePanel& BuildPausePanel(engine::Runtime& runtime, engine::SceneObject& canvas) {
  engine::SceneObject& root = MakeRoot(runtime, canvas, "PausePanel");
  engine::SceneObject& w = MakeWindow(runtime, root, {960, 860}, "Paused").Object();
  engine::Button& resume = MakeWideButton(runtime, "btnResume", w, 220, kGo, "Resume");
  engine::Button& retry = MakeWideButton(runtime, "btnRetry", w, 430, kOffer, "Retry");
  engine::Button& home = MakeWideButton(runtime, "btnHome", w, 640, kQuiet, "Home", 150);
  auto& panel = root.AddComponent<PausePanel>();
  // Resuming goes to the gameplay controller, while retrying goes to the panel itself.
  resume.onClick.Add([&panel] { GameplayController::Instance(panel.GetRuntime()).OnResume(); });
  retry.onClick.Add([&panel] { panel.OnRetry(); });
  home.onClick.Add([&panel] { GoHome(panel); });
  return panel;
}

NextStagePanel& BuildNextStagePanel(engine::Runtime& runtime, engine::SceneObject& canvas) {
  engine::SceneObject& root = MakeRoot(runtime, canvas, "NextStagePanel");
  engine::SceneObject& w = MakeWindow(runtime, root, {960, 760}, "Level complete!").Object();
  engine::TextLabel& level =
      ui::MakeLabel(runtime, "txtLevel", w, At({0.5f, 0}, {700, 120}, {0, 220}), "Level 1", 96, kInk);
  // Both centred on the window, so that their local x is their offset from its middle.
  const glm::vec2 size{380, kButtonHeight};
  // The centres lie 220 units to either side of the middle and the buttons are 380 wide, so Home
  // covers -410 to -30 and Next 30 to 410. That leaves 60 between them and 70 to each edge of the
  // window.
  engine::Button& home = ui::MakeButton(runtime, "btnHome", w, At({0.5f, 0.5f}, size, {-220, 200}), "button",
                                        kQuiet, "Home", kCaptionSize);
  engine::Button& next = ui::MakeButton(runtime, "btnNext", w, At({0.5f, 0.5f}, size, {220, 200}), "button",
                                        kGo, "Next", kCaptionSize);
  auto& panel = root.AddComponent<NextStagePanel>();
  panel.txtLevel = engine::RefTo(&level);
  // The panel gets the buttons' objects, which it can move or hide as a whole.
  panel.btnHome = home.Object().GetRef();
  panel.btnNext = next.Object().GetRef();
  home.onClick.Add([&panel] { GoHome(panel); });
  next.onClick.Add([&panel] { panel.OnNext(); });
  return panel;
}

ClaimStarPanel& BuildClaimStarPanel(engine::Runtime& runtime, engine::SceneObject& canvas) {
  engine::SceneObject& root = MakeRoot(runtime, canvas, "ClaimStarPanel");
  engine::SceneObject& w = MakeWindow(runtime, root, {960, 1100}, "Level complete!").Object();
  ui::MakeImage(runtime, "iconStar", w, At({0.5f, 0}, {130, 130}, {-150, 200}), "star", kGold);
  engine::TextLabel& stars =
      ui::MakeLabel(runtime, "txtStar", w, At({0.5f, 0}, {360, 130}, {90, 200}), "0", 96, kGold);
  // The scale covers 420 to 520, but the taller pointer reaches down to 545, still clear of the
  // claim button at 620.
  engine::UiRect& pointer = MakeMultiplierScale(runtime, w, 420);
  // Made without a caption: its play picture and multiplier are children of their own, and the
  // panel can rewrite the multiplier through txtMul. The x5 there is the starting text.
  engine::Button& claimX = MakeWideButton(runtime, "btnClaimX", w, 620, kGo, "", 190);
  ui::MakeImage(runtime, "play", claimX.Object(), At({0, 0.5f}, {100, 100}, {50, 0}), "play", kInk);
  engine::TextLabel& mul =
      ui::MakeLabel(runtime, "txtMul", claimX.Object(), At({0.5f, 0.5f}, {300, 120}, {30, 0}), "x5", 80);
  engine::Button& claim = MakeWideButton(runtime, "btnClaim", w, 870, kQuiet, "Claim", 150);

  auto& panel = root.AddComponent<ClaimStarPanel>();
  panel.pointer = engine::RefTo(&pointer);
  // The animation player sits on the same object as the pointer's rectangle, so the panel can both
  // follow the pointer and control its swing.
  panel.scaleAnim = engine::RefTo(pointer.Object().GetComponent<engine::AnimationPlayer>());
  panel.txtMul = engine::RefTo(&mul);
  panel.txtStar = engine::RefTo(&stars);
  panel.btnClaim = engine::RefTo(&claim);
  panel.btnClaimX = engine::RefTo(&claimX);
  claimX.onClick.Add([&panel] { panel.OnClaimX(); });
  claim.onClick.Add([&panel] { panel.OnClaimNormal(); });
  return panel;
}

NewPackPanel& BuildNewPackPanel(engine::Runtime& runtime, engine::SceneObject& canvas,
                                engine::SceneObject& display) {
  // A light backdrop: the new kinds spin behind the canvas, in the middle of the screen. The title
  // and the button keep to the level screen's free band, between its combo bar and its boosters
  // (which stand on the ad banner while it shows), so that neither hides a counter or a button.
  engine::SceneObject& root = MakeRoot(runtime, canvas, "NewPackPanel", 0.3f);
  constexpr float kGap = 20;
  // The title starts 20 units below the end of the combo area, computed from the level screen's
  // own layout so that it follows changes there.
  engine::Image& banner =
      ui::MakeImage(runtime, "banner", root,
                    HudLayout::BelowTray({1000, kPackTitleHeight},
                                         HudLayout::kComboAreaTop + HudLayout::kComboAreaHeight + kGap),
                    "panel", kWindow);
  ui::MakeLabel(runtime, "Title", banner.Object(), ui::Fill(), "New items unlocked!", kTitleSize, kGold);
  // A full-size holder for the button alone. The inset applies to what hangs under it, so the ad
  // banner moves Continue and leaves the title where it is.
  engine::SceneObject& aboveBanner = ui::MakeRect(runtime, "aboveBanner", root, ui::Fill()).Object();
  aboveBanner.AddComponent<BannerInset>();
  engine::Button& close =
      ui::MakeButton(runtime, "btnContinue", aboveBanner,
                     At({0.5f, 1}, {600, kPackButtonHeight}, {0, -HudLayout::kBoosterButtonsTop - kGap}),
                     "button", kGo, "Continue", kCaptionSize);
  auto& panel = root.AddComponent<NewPackPanel>();
  // The display is not under the canvas; BuildPanelsScene makes it at the camera, and the panel
  // just holds a reference to it.
  panel.display = display.GetRef();
  // Continue goes to the menu controller, which holds the pack's separate canvas as well as this
  // panel, and not straight to the panel's OnClose.
  close.onClick.Add([&panel] { MainMenuController::Instance(panel.GetRuntime()).OnClosePack(); });
  return panel;
}

}  // namespace brimlo
