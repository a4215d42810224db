/*
 * Builds the main menu in code and wires it to MainMenuController: the builders create images,
 * labels and buttons under a parent, store references to them in the controller and bind taps to
 * its methods. BuildMenuScene runs them in an order that matters where one part needs another, as
 * the settings panel must exist before the tab that opens it. Tap handlers capture the controllers
 * and panels by reference, so these must outlive the buttons. Fixed captions get a language key,
 * while amounts and the level number are plain labels with starting values.
 */
#include "game/content/menu_scene.h"

#include <string>

#include "engine/scene/runtime.h"
#include "engine/ui/animation_player.h"
#include "engine/ui/canvas_scaler.h"
#include "game/ads/banner_inset.h"
#include "game/ads/inhouse/views/inhouse_view_templates.h"
#include "game/content/chest_shop_scene.h"
#include "game/content/effect_templates.h"
#include "game/content/panel_frame.h"
#include "game/content/panels_scene.h"
#include "game/content/ui_builder.h"
#include "game/gameplay/flying_item.h"
#include "game/services/labels/label_languages.h"
#include "game/services/review/r_manager.h"
#include "game/ui/bottom_bar_btn.h"
#include "game/ui/bottom_bar_controller.h"
#include "game/ui/chest_btn.h"
#include "game/ui/currency_controller.h"
#include "game/ui/main_menu_controller.h"
#include "game/ui/setting_panel.h"

namespace brimlo {
namespace {

using namespace PanelFrame;
using ui::At;

// The menu lies over the level screen's canvas and under the panels; the coin bursts fly over the
// panels (the shop's and the chest's coins land on them) and under the new item pack.
constexpr int kMenuSortingOrder = 5;
// The panels' main canvas has order 10 and the new item pack's has 20, so 15 falls between them
// and the menu's 5 falls below both. Moving a number past a neighbour changes what covers what.
constexpr int kFlyingSortingOrder = 15;

constexpr engine::Color kBar{0.08f, 0.1f, 0.24f, 0.92f};
constexpr engine::Color kBadgeRed{0.9f, 0.2f, 0.2f, 1.0f};
constexpr engine::Color kTab{0.2f, 0.26f, 0.5f, 1.0f};
// BuildLevelArea measures from the top of the screen with its own numbers, so its parts do not
// follow a change here. The video offer starts at 220, 50 units below the bar.
constexpr float kStatusBarHeight = 170;
// BuildPlay measures upwards from this height, so Play and the test row move with the bar: Play's
// area ends 230 + 190 = 420 units above the screen's bottom.
constexpr float kBottomBarHeight = 230;
constexpr float kBodySize = 48;

// An element centred on a point of its parent (the anchor), moved by `offset`.
ui::Place Centred(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = glm::vec2(0.0f)) {
  // With the pivot in the middle, the offset moves the element's centre. The video offer, 280 ×
  // 300 at offset (170, 370) from the top left corner, covers x 30 to 310 and y 220 to 520.
  return {anchor, anchor, {0.5f, 0.5f}, offset, size};
}

// Static texts come from the language table by their own text (see Language).
void Localise(engine::TextLabel& label) {
  // The key is the text the label holds at this moment, so call this while the label still carries
  // its built-in caption, before anything rewrites it.
  label.Object().AddComponent<LabelLanguages>().KEY = label.Text();
}

// Takes the key from the label found under the button; when there is none, it does nothing.
void LocaliseCaption(engine::Button& button) {
  if (auto* caption = button.Object().GetComponentInChildren<engine::TextLabel>(true)) Localise(*caption);
}

// The coin of the bursts: the flying star's flight with the coin's picture.
const engine::Prefab& FlyingCoin() {
  // Static because BuildMenuScene stores its address in the menu controller: the prefab has to
  // stay in place after this function returns.
  static const engine::Prefab prefab{"FlyCoin", [](engine::SceneObject& object) {
                                       // The star's build runs first, since the lines below look
                                       // for the FlyingItem it leaves on the object and swap the
                                       // picture of its icon. If the component, the icon or its
                                       // image is absent, the picture stays as it was. The star's
                                       // own prefab is not changed.
                                       EffectTemplates::FlyStar().build(object);
                                       const FlyingItem* flying = object.GetComponent<FlyingItem>();
                                       engine::SceneObject* icon = flying ? flying->icon.Get() : nullptr;
                                       if (auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr)
                                         image->sprite = "coin";
                                     }};
  return prefab;
}

// Grows and shrinks the Play button while the first level waits to be played.
engine::AnimationController Breath() {
  engine::AnimationClip breath;
  breath.length = 1.4;
  breath.loop = true;
  // The scale peaks at 1.08 halfway through and returns to the 1.0 it started from, so the loop
  // repeats without a jump.
  breath.scale = {{0.0f, 1.0f}, {0.7f, 1.08f}, {1.4f, 1.0f}};
  engine::AnimationController controller;
  controller.states[MainMenuController::kBreathState] = breath;
  return controller;
}

// The tab states: the selected tab stands a little larger than the others.
engine::AnimationController TabStates() {
  engine::AnimationClip idle;
  idle.length = 0.2;
  // One key at 1.12, the scale at which the on clip ends and the off clip starts, so a tab can
  // pass from on to idle to off without a jump. Idle is therefore the selected tab's look; an
  // unselected one stands at 1.0.
  idle.scale = {{0.0f, 1.12f}};
  engine::AnimationClip on;
  on.length = 0.2;
  on.scale = {{0.0f, 1.0f}, {0.2f, 1.12f}};
  engine::AnimationClip off;
  off.length = 0.2;
  off.scale = {{0.0f, 1.12f}, {0.2f, 1.0f}};
  engine::AnimationController controller;
  controller.states[BottomBarBtn::kIdle] = idle;
  controller.states[BottomBarBtn::kTabOn] = on;
  controller.states[BottomBarBtn::kTabOff] = off;
  return controller;
}

// Gold on the left of the status bar; its icon is where the coins land.
void BuildStatusBar(engine::Runtime& runtime, engine::SceneObject& screen) {
  // The anchors run from the left edge to the right one, so the bar takes its width from the
  // screen and its own size adds 0 to it.
  engine::SceneObject& bar =
      ui::MakeImage(runtime, "StatusBar", screen, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kStatusBarHeight}},
                    "white", kBar)
          .Object();
  engine::SceneObject& counter =
      ui::MakeImage(runtime, "goldCounter", bar, At({0, 0.5f}, {420, 110}, {40, 10}), "bar", {0, 0, 0, 0.4f})
          .Object();
  engine::Image& icon =
      ui::MakeImage(runtime, "iconGold", counter, At({0, 0.5f}, {110, 110}, {10, 0}), "coin", kGold);
  engine::TextLabel& gold =
      ui::MakeLabel(runtime, "txtGold", counter, At({0.5f, 0.5f}, {280, 100}, {50, 0}), "0", 64);
  // It wakes as it is added, before it has its label: the gold is drawn again once it has.
  auto& currency = bar.AddComponent<CurrencyController>();
  currency.txtGold = engine::RefTo(&gold);
  currency.tfIconGold = icon.Object().GetRef();
  currency.OnGoldChange();
}

// Under the status bar: the coins-for-video offer on the left, the cross-promotion icon's place on
// the right, and the next level with its way to the next item pack in the middle.
void BuildLevelArea(engine::Runtime& runtime, engine::SceneObject& screen, MainMenuController& menu) {
  engine::Button& watch = ui::MakeButton(runtime, "btnWatchCoin", screen,
                                         Centred({0, 0}, {280, 300}, {170, 370}), "watch_video", kOffer);
  engine::SceneObject& offer = watch.Object();
  // The coin lies over the button; out of hit testing, it lets a tap on it reach the button
  // beneath.
  ui::MakeImage(runtime, "icon", offer, At({0.5f, 0}, {100, 100}, {0, 20}), "coin", kGold).raycastTarget =
      false;
  menu.txtWatchCoinQty = engine::RefTo(
      &ui::MakeLabel(runtime, "txtWatchCoinQty", offer, At({0.5f, 0}, {260, 60}, {0, 122}), "+30", 52));
  menu.txtWatchCoinDes = engine::RefTo(
      &ui::MakeLabel(runtime, "txtWatchCoinDes", offer, At({0.5f, 1}, {270, 110}, {0, -8}), "", 40));
  watch.onClick.Add([&menu] { menu.OnWatch(); });
  // Both references name the same button, so whatever is done through one also shows through the
  // other.
  menu.btnWatchCoin = engine::RefTo(&watch);
  menu.btnFreeCoins = engine::RefTo(&watch);
  menu.tutObjectsToHide.push_back(offer.GetRef());

  // The cross-promotion icon fills this place when it has a campaign to show.
  engine::SceneObject& qivo =
      ui::MakeRect(runtime, "adsQivo", screen, Centred({1, 0}, {240, 240}, {-160, 340})).Object();
  BuildQivoAdsIcon(runtime, qivo);
  menu.adsQivo = qivo.GetRef();

  engine::TextLabel& caption = ui::MakeLabel(runtime, "txtLevelCaption", screen,
                                             At({0.5f, 0}, {400, 80}, {0, 250}), "LEVEL", 56, kGold);
  Localise(caption);
  // The caption ends at 250 + 80 = 330, where the number starts; the number ends at 500, which
  // leaves 70 units before the pack progress.
  menu.txtCurrentLevel = engine::RefTo(
      &ui::MakeLabel(runtime, "txtCurrentLevel", screen, At({0.5f, 0}, {360, 170}, {0, 330}), "1", 150));

  engine::SceneObject& pack =
      ui::MakeRect(runtime, "packProgress", screen, At({0.5f, 0}, {640, 140}, {0, 570})).Object();
  Localise(ui::MakeLabel(runtime, "caption", pack, At({0.5f, 0}, {640, 60}, {0, 0}), "NEW ITEMS", kBodySize));
  ui::MakeImage(runtime, "prgBack", pack, At({0.5f, 1}, {600, 50}, {0, -10}), "bar", {0, 0, 0, 0.5f});
  engine::Image& bar =
      ui::MakeImage(runtime, "prgLevel", pack, At({0.5f, 1}, {600, 50}, {0, -10}), "bar", kGo);
  // A filled image draws just the share given by fillAmount, so the dark bar of the same place and
  // size shows where the progress has not reached. At 0 the progress is empty.
  bar.type = engine::Image::Type::Filled;
  bar.fillAmount = 0;
  menu.prgLevel = engine::RefTo(&bar);
}

// Play, above the bottom bar, with the test controls beside it on test devices.
void BuildPlay(engine::Runtime& runtime, engine::SceneObject& screen, MainMenuController& menu) {
  // The button's grandparent is the menu screen: the stars flown from it fly there.
  engine::SceneObject& area =
      ui::MakeRect(runtime, "playArea", screen, At({0.5f, 1}, {700, 240}, {0, -kBottomBarHeight - 190}))
          .Object();
  engine::Button& play =
      ui::MakeButton(runtime, "btnPlay", area, At({0.5f, 0.5f}, {640, 200}), "button_green", kGo, "PLAY", 84);
  LocaliseCaption(play);
  play.onClick.Add([&menu] { menu.OnOpenSelectBooster(); });
  menu.btnPlay = play.Object().GetRef();
  menu.animBreath = Breath();

  // The row ends 250 units above the screen's bottom and is 150 tall, so its top is at 400, 20
  // short of Play's area.
  engine::SceneObject& tests =
      ui::MakeRect(runtime, "testObjects", screen, At({0.5f, 1}, {1000, 150}, {0, -kBottomBarHeight - 20}))
          .Object();
  // The row is 1000 wide, so the two centres lie at 250 and 750 and the buttons cover 30 to 470
  // and 530 to 970, with 60 units between them.
  engine::Button& gold = ui::MakeButton(runtime, "btnTestGold", tests, Centred({0.25f, 0.5f}, {440, 150}),
                                        "button", kQuiet, "+1000 gold", kBodySize);
  gold.onClick.Add([&menu] { menu.TestAddGold(); });
  engine::Button& level = ui::MakeButton(runtime, "btnTestLevel", tests, Centred({0.75f, 0.5f}, {440, 150}),
                                         "button", kQuiet, "Next level", kBodySize);
  level.onClick.Add([&menu] { menu.TestNextLevel(); });
  // The row stays out of sight unless something turns it on through the reference given to the
  // menu.
  tests.SetActive(false);
  menu.testObjects = tests.GetRef();
}

// A tab: its picture over its caption on the bar's colour.
engine::Button& MakeTab(engine::Runtime& runtime, engine::SceneObject& bar, BottomBarController& tabs,
                        int index, const char* name, const char* sprite, const char* caption) {
  // Puts each tab in the middle of its third of the bar. On a bar 1080 units wide, indices 0, 1
  // and 2 give centres at 180, 540 and 900, and tabs of 300 leave gaps of 60. The 3 is the number
  // of tabs BuildBottomBar makes, so another tab means changing it here.
  engine::Button& tab =
      ui::MakeButton(runtime, name, bar, Centred({(index + 0.5f) / 3.0f, 0.5f}, {300, 210}), "panel", kTab);
  ui::MakeImage(runtime, "icon", tab.Object(), At({0.5f, 0}, {120, 120}, {0, 15}), sprite, kInk)
      .raycastTarget = false;
  Localise(ui::MakeLabel(runtime, "caption", tab.Object(), At({0.5f, 1}, {300, 60}, {0, -10}), caption, 44));
  // A component can wake as it is added, so the animation player and its states are in place
  // before BottomBarBtn joins the same object.
  tab.Object().AddComponent<engine::AnimationPlayer>().SetController(TabStates());
  auto& btn = tab.Object().AddComponent<BottomBarBtn>();
  btn.index = index;
  // BuildBottomBar makes the tabs in the order 0, 1, 2, so a tab's position in this list equals
  // its index. Keep the two equal when adding or moving a tab.
  tabs.btns.push_back(engine::RefTo(&btn));
  // This handler switches the bar; the shop and settings tabs get a second one from BuildBottomBar
  // that opens their panel. Home has just this one.
  tab.onClick.Add([&tabs, index] { tabs.SwitchToIndex(index); });
  return tab;
}

// Shop, home and settings along the bottom; the shop's tab shows from the tenth level on.
void BuildBottomBar(engine::Runtime& runtime, engine::SceneObject& screen, MainMenuController& menu,
                    SettingPanel& settings) {
  engine::SceneObject& bar =
      ui::MakeImage(runtime, "BottomBar", screen, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kBottomBarHeight}},
                    "white", kBar)
          .Object();
  auto& tabs = bar.AddComponent<BottomBarController>();
  engine::Button& shop = MakeTab(runtime, bar, tabs, 0, "btnShop", "shop", "SHOP");
  // The shop panel is looked up at the tap, so it need not be set yet when the bar is built.
  // Without one, the tap still switches the tab and opens nothing.
  shop.onClick.Add([&menu] {
    if (menu.shopPanel) menu.shopPanel->OnOpen();
  });
  menu.btnShop = shop.Object().GetRef();
  // The badge is a child of the shop's tab, so hiding the tab hides the badge too.
  menu.notiShop =
      ui::MakeImage(runtime, "notiShop", shop.Object(), At({1, 0}, {64, 64}, {-70, 10}), "badge", kBadgeRed)
          .Object()
          .GetRef();
  MakeTab(runtime, bar, tabs, 1, "btnHome", "home", "HOME");
  MakeTab(runtime, bar, tabs, 2, "btnSettings", "settings", "SETTINGS").onClick.Add([&settings] {
    settings.OnOpen();
  });
  menu.tutObjectsToHide.push_back(bar.GetRef());
}

// The switches, the version, the store page and the support mail, over the menu.
SettingPanel& BuildSettingPanel(engine::Runtime& runtime, engine::SceneObject& canvas) {
  engine::SceneObject& root = MakeRoot(runtime, canvas, "SettingPanel");
  engine::UiRect& window = MakeWindow(runtime, root, {900, 1100}, "SETTINGS");
  engine::SceneObject& w = window.Object();
  // MakeWindow returns the window and not its title, so the label is found by the name MakeWindow
  // gives it. Renaming it there would leave this title without a language key.
  if (auto* title = w.FindChild("Title")) Localise(*title->GetComponent<engine::TextLabel>());
  // The root is still hidden, so the component can be added first and receive its buttons and
  // labels afterwards, before the panel is shown.
  auto& panel = root.AddComponent<SettingPanel>();

  // Makes one row, caption on the left and button on the right at the same height. Rows are 150
  // tall: sound covers 260 to 410 and vibration 450 to 600, which leaves 40 units before the rate
  // button at 640.
  auto makeSwitch = [&](const char* name, const char* caption, float y) -> engine::Button& {
    Localise(ui::MakeLabel(runtime, std::string(name) + "Caption", w, At({0, 0}, {420, 150}, {80, y}),
                           caption, kTextSize));
    return ui::MakeButton(runtime, name, w, At({1, 0}, {240, 150}, {-80, y}), "sound_on", kInk);
  };
  engine::Button& sound = makeSwitch("btnSound", "SOUND", 260);
  sound.onClick.Add([&panel] { panel.OnChangeSound(); });
  // The panel gets the button's image, not the button. Both switches are built with the same
  // picture, whatever the saved settings are.
  panel.btnSound = engine::RefTo(sound.Object().GetComponent<engine::Image>());
  engine::Button& vibrate = makeSwitch("btnVibrate", "VIBRATION", 450);
  vibrate.onClick.Add([&panel] { panel.OnChangeVibrate(); });
  panel.btnVibrate = engine::RefTo(vibrate.Object().GetComponent<engine::Image>());

  engine::Button& rate = ui::MakeButton(runtime, "btnRate", w, At({0.5f, 0}, {600, kButtonHeight}, {0, 640}),
                                        "button_green", kGo, "RATE US", kCaptionSize);
  LocaliseCaption(rate);
  rate.onClick.Add([&panel] { panel.OnRateAndCheckUpdate(); });
  engine::Button& contact =
      ui::MakeButton(runtime, "btnContact", w, At({0.5f, 0}, {600, kButtonHeight}, {0, 830}), "button",
                     kOffer, "CONTACT", kCaptionSize);
  LocaliseCaption(contact);
  contact.onClick.Add([&panel] { panel.OnContact(); });
  // Anchored to the window's bottom, it covers 1020 to 1080 of the window's 1100 units, below the
  // contact button's end at 1000.
  panel.txtVer =
      engine::RefTo(&ui::MakeLabel(runtime, "txtVer", w, At({0.5f, 1}, {600, 60}, {0, -20}), "", 40, kQuiet));

  MakeCloseButton(runtime, w).onClick.Add([&panel] { panel.OnClose(); });
  return panel;
}

}  // namespace

void BuildMenuScene(engine::Runtime& runtime, const PanelCanvases& canvases) {
  // This is the instance BuildPanelsScene has already given its panels; the steps below fill in
  // further references and leave those as they are.
  MainMenuController& menu = MainMenuController::Instance(runtime);
  menu.mainCanvas = canvases.mainCanvas.Object().GetRef();
  menu.newPackCanvas = canvases.newPackCanvas.Object().GetRef();

  engine::Canvas& menuCanvas = ui::MakeCanvas(runtime, "MenuCanvas", kMenuSortingOrder);
  menu.mCanvas = engine::RefTo(&menuCanvas);
  menu.canvasScaler = engine::RefTo(menuCanvas.Object().GetComponent<engine::CanvasScaler>());
  // The status bar, level area, chests, Play and tabs hang under this one object, so showing or
  // hiding it takes them all along. The settings panel is on the panels' canvas and is not
  // affected.
  engine::SceneObject& screen = ui::MakeRect(runtime, "mainMenu", menuCanvas.Object(), ui::Fill()).Object();
  screen.AddComponent<BannerInset>();
  menu.mainMenu = screen.GetRef();

  BuildStatusBar(runtime, screen);
  BuildLevelArea(runtime, screen, menu);
  ChestShopContent chests = BuildChestShopContent(runtime, screen, canvases.mainCanvas.Object(), menu);
  // The star chest hands over its amount and progress as well as its object. The level chest is
  // added here just to the list of things to hide.
  menu.starChest = chests.starChest.Object().GetRef();
  menu.txtStarChest = chests.starChest.txtAmount;
  menu.prgStarChest = chests.starChest.prg;
  menu.tutObjectsToHide.push_back(chests.levelChest.Object().GetRef());
  menu.tutObjectsToHide.push_back(chests.starChest.Object().GetRef());
  BuildPlay(runtime, screen, menu);
  // The argument is evaluated before the call, so the settings panel exists when its tab binds to
  // it. It stands on the panels' canvas, whose higher order puts it over the menu.
  BuildBottomBar(runtime, screen, menu, BuildSettingPanel(runtime, canvases.mainCanvas.Object()));

  engine::Canvas& flying = ui::MakeCanvas(runtime, "FlyingCanvas", kFlyingSortingOrder);
  menu.canvasScaler2 = engine::RefTo(flying.Object().GetComponent<engine::CanvasScaler>());
  // An empty area over the whole canvas, serving as the parent for the flying items.
  menu.flyingItemSpawnHolder =
      ui::MakeRect(runtime, "flyingItemSpawnHolder", flying.Object(), ui::Fill()).Object().GetRef();
  menu.flyingStar = &EffectTemplates::FlyStar();
  menu.flyingCoin = &FlyingCoin();

  // The object has no parent, so hiding the menu's screen leaves it active.
  runtime.CreateObject("rManager").AddComponent<rManager>();
}

}  // namespace brimlo
