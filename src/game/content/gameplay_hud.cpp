#include "game/content/gameplay_hud.h"

#include "engine/scene/runtime.h"
#include "game/ads/banner_inset.h"
#include "game/content/box_layout.h"
#include "game/content/effect_templates.h"
#include "game/content/ui_builder.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/item_controller.h"

namespace brimlo {
namespace {

using namespace HudLayout;
using ui::At;

constexpr engine::Color kInk{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kGold{1.0f, 0.84f, 0.25f, 1.0f};
constexpr engine::Color kPanel{0.12f, 0.16f, 0.32f, 0.85f};
constexpr engine::Color kPill{0.0f, 0.0f, 0.0f, 0.35f};

}  // namespace

ui::Place HudLayout::BelowTray(glm::vec2 size, float top) {
  const glm::vec2 row{0.5f, BoxLayout::kSlotRowFraction};
  return {row, row, {0.5f, 0}, {0, top}, size};
}

void BuildGameplayHud(engine::Runtime& runtime, GameplayController& gameplay, ItemController& items) {
  engine::Canvas& canvas = ui::MakeCanvas(runtime, "GameplayCanvas");
  engine::SceneObject& root = canvas.Object();

  engine::SceneObject& hud = ui::MakeRect(runtime, "gameplay", root, ui::Fill()).Object();
  hud.AddComponent<BannerInset>();
  gameplay.gameplay = hud.GetRef();
  // Flush with the screen's top edge, so square-cornered.
  ui::MakeImage(runtime, "TopBar", hud, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kTopBarHeight}}, "white",
                kPanel);

  // Left, each on a pill of its own: the stars earned in this level (the flown stars land on the
  // icon) over the sets in the level.
  ui::MakeImage(runtime, "starPill", hud, At({0, 0}, {300, 96}, {24, 18}), "bar", kPill);
  engine::Image& star =
      ui::MakeImage(runtime, "iconStar", hud, At({0, 0}, {96, 96}, {30, 18}), "star", kGold);
  gameplay.iconStar = star.Object().GetRef();
  gameplay.txtStar =
      engine::RefTo(&ui::MakeLabel(runtime, "txtStar", hud, At({0, 0}, {190, 90}, {126, 21}), "0", 64));
  ui::MakeImage(runtime, "setsPill", hud, At({0, 0}, {300, 86}, {24, 126}), "bar", kPill);
  ui::MakeImage(runtime, "iconSets", hud, At({0, 0}, {72, 72}, {42, 133}), "sets", kInk);
  gameplay.txtObjectBo =
      engine::RefTo(&ui::MakeLabel(runtime, "txtObjectBo", hud, At({0, 0}, {190, 80}, {126, 129}), "0", 56));

  // The middle: the level over the time left, the clock standing left of the time inside its area.
  gameplay.txtLevel = engine::RefTo(
      &ui::MakeLabel(runtime, "txtLevel", hud, At({0.5f, 0}, {380, 90}, {0, 18}), "Level 1", 64));
  engine::SceneObject& timeArea =
      ui::MakeImage(runtime, "timeArea", hud, At({0.5f, 0}, {330, 86}, {0, 126}), "bar", kPill).Object();
  gameplay.timeArea = timeArea.GetRef();
  engine::TextLabel& time =
      ui::MakeLabel(runtime, "txtTimeLeft", timeArea, At({0, 0.5f}, {230, 80}, {90, 0}), "00:00", 64, kInk);
  gameplay.txtTimeLeft = engine::RefTo(&time);
  gameplay.tfTxtTimeLeft = time.Object().GetRef();
  gameplay.iconTime =
      ui::MakeImage(runtime, "iconTime", timeArea, At({0, 0.5f}, {72, 72}, {14, 0}), "clock", kInk)
          .Object()
          .GetRef();
  gameplay.iconTime2 = gameplay.iconTime;

  engine::Button& pause =
      ui::MakeButton(runtime, "btnPause", hud, At({1, 0}, {150, 150}, {-36, 40}), "pause", {1, 1, 1, 0.95f});
  pause.onClick.Add([&gameplay] { gameplay.OnPause(); });
  gameplay.btnPause = pause.Object().GetRef();

  // The combo caption and its window bar, under the tray, which stands at a fraction of the screen.
  engine::SceneObject& combo =
      ui::MakeRect(runtime, "comboArea", hud, BelowTray({640, kComboAreaHeight}, kComboAreaTop)).Object();
  gameplay.txtCombo = engine::RefTo(
      &ui::MakeLabel(runtime, "txtCombo", combo, At({0.5f, 0}, {400, 80}, {0, 0}), "", 64, kGold));
  ui::MakeImage(runtime, "comboBarBack", combo, At({0.5f, 1}, {600, 30}, {0, -6}), "bar", {0, 0, 0, 0.5f});
  engine::Image& bar =
      ui::MakeImage(runtime, "prgCombo", combo, At({0.5f, 1}, {600, 30}, {0, -6}), "bar", kGold);
  bar.type = engine::Image::Type::Filled;
  bar.fillAmount = 0;
  gameplay.prgCombo = engine::RefTo(&bar);

  // Where collected sets' stars start and the Timer's icon takes off.
  gameplay.spawnStar = ui::MakeRect(runtime, "spawnStar", hud, BelowTray({10, 10}, 0)).Object().GetRef();
  gameplay.spawnTime = ui::MakeRect(runtime, "spawnTime", hud, At({0.5f, 0.5f}, {10, 10})).Object().GetRef();
  gameplay.flyItem = &EffectTemplates::FlyStar();
  gameplay.flyTime = &EffectTemplates::FlyTime();
  gameplay.fxMerge = &EffectTemplates::Merge();

  // The cover over the box while the menu shows.
  engine::Image& cover =
      ui::MakeImage(runtime, "hideScreen", root, ui::Fill(), "white", {0.08f, 0.1f, 0.22f, 1});
  items.hideScreen = cover.Object().GetRef();
}

}  // namespace brimlo
