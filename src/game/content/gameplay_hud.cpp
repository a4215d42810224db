#include "game/content/gameplay_hud.h"

#include "engine/scene/runtime.h"
#include "game/content/box_layout.h"
#include "game/content/effect_templates.h"
#include "game/content/ui_builder.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/item_controller.h"

namespace brimlo {
namespace {

using ui::At;

constexpr engine::Color kInk{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kGold{1.0f, 0.84f, 0.25f, 1.0f};
constexpr engine::Color kPanel{0.12f, 0.16f, 0.32f, 0.85f};

}  // namespace

void BuildGameplayHud(engine::Runtime& runtime, GameplayController& gameplay, ItemController& items) {
  engine::Canvas& canvas = ui::MakeCanvas(runtime, "GameplayCanvas");
  engine::SceneObject& root = canvas.Object();

  engine::SceneObject& hud = ui::MakeRect(runtime, "gameplay", root, ui::Fill()).Object();
  gameplay.gameplay = hud.GetRef();
  ui::MakeImage(runtime, "TopBar", hud, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {1080, 230}}, "panel",
                kPanel);

  // Stars earned in this level, top left; the flown stars land on the icon.
  engine::Image& star =
      ui::MakeImage(runtime, "iconStar", hud, At({0, 0}, {96, 96}, {90, 80}), "star", kGold);
  gameplay.iconStar = star.Object().GetRef();
  gameplay.txtStar =
      engine::RefTo(&ui::MakeLabel(runtime, "txtStar", hud, At({0, 0}, {220, 90}, {250, 80}), "0", 64));

  // Sets in the level, under the stars.
  ui::MakeImage(runtime, "iconSets", hud, At({0, 0}, {72, 72}, {90, 175}), "sets", kInk);
  gameplay.txtObjectBo =
      engine::RefTo(&ui::MakeLabel(runtime, "txtObjectBo", hud, At({0, 0}, {220, 70}, {250, 175}), "0", 48));

  gameplay.txtLevel = engine::RefTo(
      &ui::MakeLabel(runtime, "txtLevel", hud, At({0.5f, 0}, {420, 90}, {0, 70}), "Level 1", 64));

  engine::SceneObject& timeArea =
      ui::MakeRect(runtime, "timeArea", hud, At({0.5f, 0}, {360, 90}, {0, 165})).Object();
  gameplay.timeArea = timeArea.GetRef();
  engine::TextLabel& time = ui::MakeLabel(runtime, "txtTimeLeft", timeArea, ui::Fill(), "00:00", 64, kInk);
  gameplay.txtTimeLeft = engine::RefTo(&time);
  gameplay.tfTxtTimeLeft = time.Object().GetRef();
  gameplay.iconTime =
      ui::MakeImage(runtime, "iconTime", timeArea, At({0, 0.5f}, {72, 72}, {-20, 0}), "clock", kInk)
          .Object()
          .GetRef();
  gameplay.iconTime2 = gameplay.iconTime;

  engine::Button& pause = ui::MakeButton(runtime, "btnPause", hud, At({1, 0}, {150, 150}, {-100, 100}),
                                         "pause", {1, 1, 1, 0.95f});
  pause.onClick.Add([&gameplay] { gameplay.OnPause(); });
  gameplay.btnPause = pause.Object().GetRef();

  // The combo caption and its window bar, under the tray.
  const float belowTray = BoxLayout::kSlotRowFraction * 1920.0f + 140.0f;
  engine::SceneObject& combo =
      ui::MakeRect(runtime, "comboArea", hud, At({0.5f, 0}, {640, 120}, {0, belowTray})).Object();
  gameplay.txtCombo = engine::RefTo(
      &ui::MakeLabel(runtime, "txtCombo", combo, At({0.5f, 0}, {300, 70}, {0, 20}), "", 60, kGold));
  ui::MakeImage(runtime, "comboBarBack", combo, At({0.5f, 1}, {600, 30}, {0, -20}), "bar", {0, 0, 0, 0.5f});
  engine::Image& bar =
      ui::MakeImage(runtime, "prgCombo", combo, At({0.5f, 1}, {600, 30}, {0, -20}), "bar", kGold);
  bar.type = engine::Image::Type::Filled;
  bar.fillAmount = 0;
  gameplay.prgCombo = engine::RefTo(&bar);

  // Where collected sets' stars start and the Timer's icon takes off.
  gameplay.spawnStar = ui::MakeRect(runtime, "spawnStar", hud,
                                    At({0.5f, 0}, {10, 10}, {0, BoxLayout::kSlotRowFraction * 1920.0f}))
                           .Object()
                           .GetRef();
  gameplay.spawnTime = ui::MakeRect(runtime, "spawnTime", hud, At({0.5f, 0.5f}, {10, 10})).Object().GetRef();
  gameplay.flyItem = &EffectTemplates::FlyStar();
  gameplay.flyTime = &EffectTemplates::FlyTime();
  gameplay.fxMerge = &EffectTemplates::Merge();

  // The cover over the box while the menu shows.
  engine::Image& cover =
      ui::MakeImage(runtime, "hideScreen", root, ui::Fill(), "panel", {0.08f, 0.1f, 0.22f, 1});
  items.hideScreen = cover.Object().GetRef();
}

}  // namespace brimlo
