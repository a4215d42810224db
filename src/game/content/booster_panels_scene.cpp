/*
 * Builds the booster selection panel, the booster purchase panel and the in-play booster buttons
 * out of plain UI parts, and wires them to the components that run them. Each builder makes the
 * objects, stores references to them in the component's fields and adds click handlers that call
 * it. MakeBoosterButton serves both the selection panel and the level screen, so a change to it
 * shows in both places. The order of kBoosterSprites is shared too: a booster id indexes it for
 * the buttons, and the purchase panel receives the whole list.
 */
#include "game/content/booster_panels_scene.h"

#include "engine/scene/runtime.h"
#include "game/content/gameplay_hud.h"
#include "game/content/panel_frame.h"
#include "game/content/ui_builder.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/ui/booster_select_btn.h"
#include "game/ui/buy_booster_panel.h"
#include "game/ui/main_menu_controller.h"
#include "game/ui/select_booster_panel.h"

namespace brimlo {
namespace {

using namespace PanelFrame;
using ui::At;

// Picture names by booster id.
const std::vector<std::string> kBoosterSprites{"magnet", "timer", "hint", "shuffle"};
constexpr float kBadge = 96;
// The booster buttons stand out lighter than the window behind them.
constexpr engine::Color kTile{0.3f, 0.4f, 0.78f, 1.0f};

// A booster button of that size: the booster's picture with its quantity badge, plus sign and (for
// the switches) the on mark when unlocked, else a lock with the unlock level.
BoosterSelectBtn& MakeBoosterButton(engine::Runtime& runtime, std::string name, engine::SceneObject& parent,
                                    const ui::Place& place, int id, bool switchable) {
  engine::Button& button = ui::MakeButton(runtime, std::move(name), parent, place, "button", kTile);
  engine::SceneObject& object = button.Object();
  // Built hidden, so that the button first refreshes itself with all its parts in place.
  object.SetActive(false);
  const glm::vec2 size = place.size;
  // Ten units left and ten down from the top right corner, as y grows downwards; the badge, the
  // plus and the on mark share it.
  const glm::vec2 corner{-10, 10};

  // What an unlocked booster shows hangs under this object and what a locked one shows under
  // "lockk", so the component can swap the two looks by switching two objects.
  engine::SceneObject& unlock = ui::MakeRect(runtime, "unlock", object, ui::Fill()).Object();
  // The id is used as an index with no range check, so it must be 0 to 3. A 240 tile gets a
  // picture of 240 * 0.7 = 168.
  ui::MakeImage(runtime, "icon", unlock, At({0.5f, 0.5f}, size * 0.7f), kBoosterSprites[id], kInk);
  engine::Image& badge =
      ui::MakeImage(runtime, "badge", unlock, At({1, 0}, {kBadge, kBadge}, corner), "circle", kOffer);
  engine::TextLabel& qty = ui::MakeLabel(runtime, "txtQty", badge.Object(), ui::Fill(), "0", 52);
  // Same place and size as the quantity badge, so the two coincide when both are shown. The
  // component gets a reference to the plus but none to the badge.
  engine::Image& plus =
      ui::MakeImage(runtime, "plus", unlock, At({1, 0}, {kBadge, kBadge}, corner), "circle", kGo);
  ui::MakeLabel(runtime, "plusSign", plus.Object(), ui::Fill(), "+", 72);

  engine::SceneObject& lock =
      ui::MakeImage(runtime, "lockk", object, ui::Fill(), "panel", {0, 0, 0, 0.55f}).Object();
  ui::MakeImage(runtime, "lockIcon", lock, At({0.5f, 0.4f}, size * 0.4f), "lock", kInk);
  // Sized to the tile, so that "LVL 10" fits with room on either side.
  engine::TextLabel& lockLevel = ui::MakeLabel(runtime, "txtLockLevel", lock,
                                               At({0.5f, 1}, {size.x, 70}, {0, -12}), "LVL 1", size.x * 0.2f);

  auto& booster = object.AddComponent<BoosterSelectBtn>();
  booster.boosterId = id;
  booster.btn = engine::RefTo(&button);
  booster.unlock = unlock.GetRef();
  booster.plus = plus.Object().GetRef();
  booster.txtQty = engine::RefTo(&qty);
  booster.lockk = lock.GetRef();
  booster.txtLockLevel = engine::RefTo(&lockLevel);
  // Hint and Shuffle pass false: no on mark is built for them and their use reference stays unset.
  if (switchable) {
    engine::Image& use =
        ui::MakeImage(runtime, "use", unlock, At({1, 0}, {kBadge, kBadge}, corner), "check", kGo);
    ui::MakeLabel(runtime, "useMark", use.Object(), ui::Fill(), "ON", 40);
    booster.use = use.Object().GetRef();
  }
  button.onClick.Add([&booster] { booster.OnClick(); });
  object.SetActive(true);
  return booster;
}

// A buy button: a coin and the price.
engine::Button& MakePriceButton(engine::Runtime& runtime, std::string name, engine::SceneObject& parent,
                                const ui::Place& place, engine::Ref<engine::TextLabel>& price) {
  engine::Button& button = ui::MakeButton(runtime, std::move(name), parent, place, "button", kGo);
  ui::MakeImage(runtime, "coin", button.Object(), At({0, 0.5f}, {90, 90}, {40, 0}), "coin", kGold);
  // The label goes out through the price parameter, so the caller's field must exist before this
  // call. The text leaves 160 of the button's width free (520 gives 360, 420 gives 260) and shifts
  // right by 40 to make room for the coin.
  price =
      engine::RefTo(&ui::MakeLabel(runtime, "txtPrice", button.Object(),
                                   At({0.5f, 0.5f}, {place.size.x - 160, 100}, {40, 0}), "0", kCaptionSize));
  return button;
}

}  // namespace

// The window title is empty because the level label takes its place. The booster buttons are not
// handed to the panel: each carries its own BoosterSelectBtn, which handles its clicks.
SelectBoosterPanel& BuildSelectBoosterPanel(engine::Runtime& runtime, engine::SceneObject& canvas) {
  engine::SceneObject& root = MakeRoot(runtime, canvas, "SelectBoosterPanel");
  engine::UiRect& window =
      MakeWindow(runtime, root, {SelectBoosterPanel::kWidth, SelectBoosterPanel::kHeight}, "");
  engine::SceneObject& w = window.Object();
  engine::TextLabel& level =
      ui::MakeLabel(runtime, "txtLevel", w, At({0.5f, 0}, {700, 120}, {0, 30}), "Level 1", kTitleSize, kGold);

  // The UFO meter: wins in a row, up to three.
  ui::MakeImage(runtime, "ufoIcon", w, At({0, 0}, {110, 110}, {70, 165}), "ufo", kInk);
  ui::MakeImage(runtime, "ufoBarBack", w, At({0, 0}, {520, 45}, {200, 200}), "bar", {0, 0, 0, 0.5f});
  // Lies exactly over the dark bar. The Filled type lets part of it show: a fill of one third
  // would cover about 173 of the 520 units.
  engine::Image& ufoBar =
      ui::MakeImage(runtime, "prgUfo", w, At({0, 0}, {520, 45}, {200, 200}), "bar", kGold);
  ufoBar.type = engine::Image::Type::Filled;
  engine::TextLabel& ufo =
      ui::MakeLabel(runtime, "txtUfo", w, At({1, 0}, {160, 80}, {-50, 182}), "0/3", kTextSize);
  engine::SceneObject& rush =
      ui::MakeLabel(runtime, "ufoRush", w, At({0.5f, 0}, {700, 60}, {0, 280}), "UFO RUSH!", 52, kOffer)
          .Object();

  ui::MakeLabel(runtime, "boostersCaption", w, At({0.5f, 0}, {800, 60}, {0, 340}), "Choose your boosters",
                kTextSize);
  // Offsets of 160 to either side put the centres 320 apart, which leaves 80 between two tiles of
  // 240.
  MakeBoosterButton(runtime, "btnMagnet", w, At({0.5f, 0}, {240, 240}, {-160, 420}),
                    BoosterSelectBtn::kMagnet, true);
  MakeBoosterButton(runtime, "btnTimer", w, At({0.5f, 0}, {240, 240}, {160, 420}), BoosterSelectBtn::kTimer,
                    true);

  engine::Button& play = ui::MakeButton(runtime, "btnPlay", w, At({0.5f, 1}, {560, kButtonHeight}, {0, -40}),
                                        "button", kGo, "Play", kTitleSize);
  engine::Button& close = MakeCloseButton(runtime, w);

  auto& panel = root.AddComponent<SelectBoosterPanel>();
  panel.rt = engine::RefTo(&window);
  panel.txtLevel = engine::RefTo(&level);
  panel.txtUfo = engine::RefTo(&ufo);
  panel.ufoRush = rush.GetRef();
  panel.prgUfo = engine::RefTo(&ufoBar);
  panel.btnPlay = engine::RefTo(&play);
  play.onClick.Add([&panel] { panel.OnPlay(); });
  close.onClick.Add([&panel] {
    panel.OnClose();
    // Closed on the way to the next level: the player goes home instead.
    engine::Runtime& runtime = panel.GetRuntime();
    // Over the main menu, closing the panel is enough, so this step is skipped.
    if (!MainMenuController::Instance(runtime).MainMenuShown())
      GameplayController::Instance(runtime).OnMainMenu();
  });
  return panel;
}

// Two versions of the bottom row are built in the same place: one wide buy button, or a narrower
// one beside a watch button. The panel holds the wide button and the group around the pair, so it
// can switch between them.
BuyBoosterPanel& BuildBuyBoosterPanel(engine::Runtime& runtime, engine::SceneObject& canvas) {
  engine::SceneObject& root = MakeRoot(runtime, canvas, "BuyBoosterPanel");
  engine::SceneObject& w = MakeWindow(runtime, root, {960, 1000}, "").Object();
  engine::TextLabel& name =
      ui::MakeLabel(runtime, "txtBoosterName", w, At({0.5f, 0}, {700, 120}, {0, 40}), "", kTitleSize, kGold);
  engine::Image& icon = ui::MakeImage(runtime, "icon", w, At({0.5f, 0}, {300, 300}, {0, 190}), "", kInk);
  engine::TextLabel& description = ui::MakeLabel(
      runtime, "txtBoosterDes", w, At({0.5f, 0}, {820, 150}, {0, 520}), "3 boosters in one buy", kTextSize);

  // Added before the price buttons, because MakePriceButton writes the label references straight
  // into this component's txtPrice and txtPrice2.
  auto& panel = root.AddComponent<BuyBoosterPanel>();
  engine::Button& buy =
      MakePriceButton(runtime, "btnBuy", w, At({0.5f, 1}, {520, kButtonHeight}, {0, -60}), panel.txtPrice);
  // The two 420 wide buttons stand at the ends of 880, which leaves 40 between them. Switching
  // this object off hides both.
  engine::SceneObject& group =
      ui::MakeRect(runtime, "btns", w, At({0.5f, 1}, {880, kButtonHeight}, {0, -60})).Object();
  engine::Button& buy2 =
      MakePriceButton(runtime, "btnBuy2", group, At({0, 0.5f}, {420, kButtonHeight}), panel.txtPrice2);
  engine::Button& watch = ui::MakeButton(runtime, "btnWatch", group, At({1, 0.5f}, {420, kButtonHeight}),
                                         "button", kOffer, "Watch", kCaptionSize);
  engine::Button& close = MakeCloseButton(runtime, w);

  panel.txtBoosterName = engine::RefTo(&name);
  panel.txtBoosterDes = engine::RefTo(&description);
  panel.icon = engine::RefTo(&icon);
  panel.boosterSprites = kBoosterSprites;
  panel.btnBuy = engine::RefTo(&buy);
  panel.btnBuy2 = engine::RefTo(&buy2);
  panel.btns = group.GetRef();
  panel.btnWatch = engine::RefTo(&watch);
  buy.onClick.Add([&panel] { panel.OnBuy(); });
  buy2.onClick.Add([&panel] { panel.OnBuy(); });
  watch.onClick.Add([&panel] { panel.OnWatch(); });
  close.onClick.Add([&panel] { panel.OnClose(); });
  return panel;
}

// The bottom distance is negated because it is measured up from the lower edge while y grows
// downwards. The centres are 260 apart, so a button size above 260 would make the two overlap.
void BuildInPlayBoosterButtons(engine::Runtime& runtime, engine::SceneObject& levelScreen) {
  const glm::vec2 size(HudLayout::kBoosterButtonSize);
  const float bottom = -HudLayout::kBoosterButtonsBottom;
  MakeBoosterButton(runtime, "btnHint", levelScreen, At({0.5f, 1}, size, {-130, bottom}),
                    BoosterSelectBtn::kHint, false);
  MakeBoosterButton(runtime, "btnShuffle", levelScreen, At({0.5f, 1}, size, {130, bottom}),
                    BoosterSelectBtn::kShuffle, false);
}

}  // namespace brimlo
