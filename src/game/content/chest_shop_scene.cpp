/*
 * Builds the two chest buttons on the main menu, the panel that opens a chest and the shop panel,
 * and joins them to their controllers. Each builder creates the visible parts, adds the
 * controlling component, gives it references to the parts and routes clicks to its methods.
 * BuildChestShopContent runs them, hands both panels to the menu and returns the four components.
 * The opening chest is drawn in two steps: the panel holds a SkeletonAnimation, and ChestLook
 * turns the name of the animation playing on it into a picture.
 */
#include "game/content/chest_shop_scene.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/ui/animation_player.h"
#include "engine/ui/skeleton_animation.h"
#include "game/content/panel_frame.h"
#include "game/content/ui_builder.h"
#include "game/services/labels/label_languages.h"
#include "game/ui/chest_btn.h"
#include "game/ui/chest_panel.h"
#include "game/ui/main_menu_controller.h"
#include "game/ui/shop_panel.h"

namespace brimlo {
namespace {

using namespace PanelFrame;
using ui::At;

// The booster pictures by id, as the booster panels name them.
const std::vector<std::string> kBoosterSprites{"magnet", "timer", "hint", "shuffle"};
constexpr engine::Color kBadgeRed{0.9f, 0.2f, 0.2f, 1.0f};
constexpr engine::Color kOfferBack{0.0f, 0.0f, 0.0f, 0.3f};
// A chest's progress: deep enough for the white count over it to read.
constexpr engine::Color kAmber{0.9f, 0.52f, 0.08f, 1.0f};

// The chest skeleton's animations with their lengths, and the picture that draws each.
struct ChestPose {
  const char* animation;
  double seconds;
  const char* sprite;
};
// Used twice: BuildChestPanel registers the names and lengths with the skeleton, and ChestLook
// finds the picture by name. An animation without a row here would play with the previous picture
// still showing.
constexpr std::array<ChestPose, 4> kChestPoses{{{"chestlevel_shake", 1.0, "chest_level"},
                                                {"chestlevel_open", 1.0, "chest_level_open"},
                                                {"cheststar_shake", 1.0, "chest_star"},
                                                {"cheststar_open", 1.0, "chest_star_open"}}};

// Draws the skeleton stand-in: the picture follows the animation playing on its base track.
class ChestLook : public engine::Component {
 public:
  engine::Ref<engine::SkeletonAnimation> skeleton;
  engine::Ref<engine::Image> image;

 protected:
  // Compares the playing animation's name with each row and copies the matching sprite name. With
  // no match the last picture stays, and if either reference gives null nothing is touched.
  void LateUpdate() override {
    engine::SkeletonAnimation* playing = skeleton.Get();
    engine::Image* picture = image.Get();
    if (!playing || !picture) return;
    for (const ChestPose& pose : kChestPoses)
      if (playing->CurrentAnimation() == pose.animation) picture->sprite = pose.sprite;
  }
};

// The ready chest's wobble on the menu, on a loop.
engine::AnimationController ChestShake() {
  engine::AnimationClip shake;
  // The last key is at 0.4 s, so in each 1.2 s round the chest moves for 0.4 s and rests for 0.8
  // s. Both tracks start and end on their rest values, 0 and 1, so the loop restarts without a
  // jump.
  shake.length = 1.2;
  shake.loop = true;
  shake.offsetX = {{0.0f, 0}, {0.08f, -10}, {0.16f, 10}, {0.24f, -10}, {0.32f, 10}, {0.4f, 0}};
  shake.scale = {{0.0f, 1}, {0.2f, 1.08f}, {0.4f, 1}};
  engine::AnimationController controller;
  controller.states["ChestShake"] = shake;
  controller.defaultState = "ChestShake";
  return controller;
}

// Static texts come from the language table, their own text being the key.
void Localise(engine::TextLabel& label) {
  // The key is the text the label holds at this moment, so call this after the text is set. Labels
  // that show amounts are not passed here.
  label.Object().AddComponent<LabelLanguages>().KEY = label.Text();
}

// The flag picks the picture, the caption and the component's isLevelChest. The rest is the same
// for both kinds, including the plain, not ready look they start with.
ChestBtn& MakeChestButton(engine::Runtime& runtime, std::string name, engine::SceneObject& parent,
                          const ui::Place& place, bool levelChest) {
  engine::Button& button = ui::MakeButton(runtime, std::move(name), parent, place, "chest_bg", kInk);
  engine::SceneObject& object = button.Object();
  // Built hidden, so that the chest first refreshes itself with all its parts in place.
  object.SetActive(false);
  engine::Image& picture = ui::MakeImage(runtime, "icon", object, At({0.5f, 0}, {260, 230}, {0, 15}),
                                         levelChest ? "chest_level" : "chest_star", kInk);
  // The wobble is on the picture's own object, so the bar, the count and the caption stay still.
  auto& shake = picture.Object().AddComponent<engine::AnimationPlayer>();
  shake.SetController(ChestShake());
  ui::MakeImage(runtime, "prgBack", object, At({0.5f, 1}, {280, 56}, {0, -90}), "bar", {0, 0, 0, 0.5f});
  // The dark back, this bar and the count share one rectangle and are built in that order. A fill
  // of 2 out of 5 would cover 112 of the 280 units.
  engine::Image& bar =
      ui::MakeImage(runtime, "prg", object, At({0.5f, 1}, {280, 56}, {0, -90}), "chest_bar", kAmber);
  bar.type = engine::Image::Type::Filled;
  engine::TextLabel& amount =
      ui::MakeLabel(runtime, "txtAmount", object, At({0.5f, 1}, {280, 56}, {0, -90}), "0/5", 44);
  Localise(ui::MakeLabel(runtime, "caption", object, At({0.5f, 1}, {300, 60}, {0, -20}),
                         levelChest ? "LEVEL CHEST" : "STAR CHEST", 40, kInk));

  auto& chest = object.AddComponent<ChestBtn>();
  chest.isLevelChest = levelChest;
  chest.btn = engine::RefTo(&button);
  chest.txtAmount = engine::RefTo(&amount);
  chest.prg = engine::RefTo(&bar);
  // The background is the image on the button's own object, which MakeButton was given as
  // "chest_bg".
  chest.bg = engine::RefTo(object.GetComponent<engine::Image>());
  // Both lists put the ready picture first and the plain one second; keep the two in the same
  // order.
  chest.prgSprites = {"chest_bar_ready", "chest_bar"};
  chest.bgSprites = {"chest_bg_ready", "chest_bg"};
  chest.anim = engine::RefTo(&shake);
  button.onClick.Add([&chest] { chest.OnOpen(); });
  object.SetActive(true);
  return chest;
}

// One reward of the chest: its picture over its amount, in a row object of its own.
std::pair<engine::Image*, engine::TextLabel*> MakeRewardRow(engine::Runtime& runtime, std::string name,
                                                            engine::SceneObject& parent, float x,
                                                            std::string sprite, std::string txtName) {
  engine::SceneObject& row =
      ui::MakeRect(runtime, std::move(name), parent, At({0.5f, 0.5f}, {260, 300}, {x, 0})).Object();
  engine::Image& picture =
      ui::MakeImage(runtime, "icon", row, At({0.5f, 0}, {180, 180}, {0, 10}), std::move(sprite), kInk);
  engine::TextLabel& amount = ui::MakeLabel(runtime, std::move(txtName), row,
                                            At({0.5f, 1}, {260, 100}, {0, -10}), "+0", kTitleSize, kGold);
  // Plain pointers, meant for use while the panel is being built; the caller makes references of
  // those the panel keeps.
  return {&picture, &amount};
}

// The level chest's title and picture are what the panel starts with. It receives the title label
// and the skeleton, so it can change both for the star chest.
ChestPanel& BuildChestPanel(engine::Runtime& runtime, engine::SceneObject& canvas) {
  engine::SceneObject& root = MakeRoot(runtime, canvas, "ChestPanel");
  engine::SceneObject& w = MakeWindow(runtime, root, {940, 1300}, "LEVEL CHEST").Object();

  engine::Image& picture =
      ui::MakeImage(runtime, "chest", w, At({0.5f, 0}, {520, 464}, {0, 165}), "chest_level", kInk);
  auto& skeleton = picture.Object().AddComponent<engine::SkeletonAnimation>();
  // Registered before the panel gets the skeleton, so that the names in the table are known to it
  // from the start.
  for (const ChestPose& pose : kChestPoses) skeleton.AddAnimation(pose.animation, pose.seconds);
  auto& look = picture.Object().AddComponent<ChestLook>();
  look.skeleton = engine::RefTo(&skeleton);
  look.image = engine::RefTo(&picture);

  engine::SceneObject& rewards =
      ui::MakeRect(runtime, "rewards", w, At({0.5f, 0}, {860, 300}, {0, 650})).Object();
  // Rows 260 wide, centred at -290, 0 and 290, reach from -420 to 420: 840 of the 860 available,
  // with 30 between neighbours.
  const auto [coinIcon, txtCoin] = MakeRewardRow(runtime, "coinRow", rewards, -290, "coin", "txtCoin");
  // Hint here and magnet in the next row are starting pictures; the panel gets both images and the
  // full list of names by id.
  const auto [item1, txtItem1] =
      MakeRewardRow(runtime, "item1Row", rewards, 0, kBoosterSprites[2], "txtItem1");
  const auto [item2, txtItem2] =
      MakeRewardRow(runtime, "item2Row", rewards, 290, kBoosterSprites[0], "txtItem2");
  // MakeRewardRow paints its picture in kInk, so the coin gets its gold afterwards.
  coinIcon->color = kGold;
  // Covers the same 860 by 300 area as the rewards, so the two would overlap if shown together.
  engine::TextLabel& teaser = ui::MakeLabel(runtime, "txtTeaser", w, At({0.5f, 0}, {860, 300}, {0, 650}),
                                            "What's inside?", kTitleSize, kGold);
  Localise(teaser);

  engine::Button& open =
      ui::MakeButton(runtime, "btnAction", w, At({0.5f, 1}, {480, kButtonHeight}, {0, -60}), "button", kGo,
                     "OPEN", kTitleSize);
  // The label comes from the "OPEN" text given to MakeButton; the dereference relies on it being
  // there.
  Localise(*open.Object().GetComponentInChildren<engine::TextLabel>(true));
  engine::Button& close = MakeCloseButton(runtime, w);

  auto& panel = root.AddComponent<ChestPanel>();
  // If the window has no "Title" child, txtTitle stays unset and the font size is left alone.
  if (engine::SceneObject* title = w.FindChild("Title")) {
    panel.txtTitle = engine::RefTo(title->GetComponent<engine::TextLabel>());
    // A size down, so that the longer of the two names keeps clear of the close button.
    panel.txtTitle->fontSize = kTextSize + (kTitleSize - kTextSize) / 2;
  }
  panel.txtTeaser = engine::RefTo(&teaser);
  panel.txtCoin = engine::RefTo(txtCoin);
  panel.txtItem1 = engine::RefTo(txtItem1);
  panel.txtItem2 = engine::RefTo(txtItem2);
  panel.item1 = engine::RefTo(item1);
  panel.item2 = engine::RefTo(item2);
  panel.itemIcons = kBoosterSprites;
  // The panel gets the skeleton rather than the image; the picture changes through ChestLook.
  panel.chest = engine::RefTo(&skeleton);
  panel.btnAction = engine::RefTo(&open);
  panel.btnClose = engine::RefTo(&close);
  open.onClick.Add([&panel] { panel.OnAction(); });
  close.onClick.Add([&panel] { panel.OnClose(); });
  return panel;
}

// One way to coins in the shop: its picture (where the coins take off) and amount on the left, its
// button with a label on the right. Returns the picture's object, the amount and the button's label.
struct Offer {
  engine::SceneObject* picture;
  engine::TextLabel* amount;
  engine::Button* button;
  engine::TextLabel* buttonText;
};

// Both shop offers share this layout. Across the 860 wide box the picture takes 50 to 230, the
// amount 235 to 445 and the button 460 to 820, so a much wider amount would run into the button.
// All three sit 30 below the middle, which leaves room for the caption.
Offer MakeOffer(engine::Runtime& runtime, engine::SceneObject& window, std::string name, float y,
                std::string caption, std::string sprite, std::string amountName, std::string buttonName,
                std::string buttonTextName, engine::Color buttonColor) {
  engine::SceneObject& box =
      ui::MakeImage(runtime, std::move(name), window, At({0.5f, 0}, {860, 420}, {0, y}), "panel", kOfferBack)
          .Object();
  Localise(ui::MakeLabel(runtime, "caption", box, At({0.5f, 0}, {800, 80}, {0, 20}), std::move(caption),
                         kTextSize, kGold));
  engine::Image& picture =
      ui::MakeImage(runtime, "picture", box, At({0, 0.5f}, {180, 180}, {50, 30}), std::move(sprite), kGold);
  engine::TextLabel& amount = ui::MakeLabel(runtime, std::move(amountName), box,
                                            At({0, 0.5f}, {210, 100}, {235, 30}), "0", kTitleSize, kGold);
  engine::Button& button =
      ui::MakeButton(runtime, std::move(buttonName), box, At({1, 0.5f}, {360, kButtonHeight}, {-40, 30}),
                     "button", buttonColor);
  // Made apart from the button so that it has a name of its own. It starts empty and goes to the
  // panel, so it is not localised here.
  engine::TextLabel& text =
      ui::MakeLabel(runtime, std::move(buttonTextName), button.Object(), ui::Fill(), "", kCaptionSize);
  return {&picture.Object(), &amount, &button, &text};
}

ShopPanel& BuildShopPanel(engine::Runtime& runtime, engine::SceneObject& canvas) {
  engine::SceneObject& root = MakeRoot(runtime, canvas, "ShopPanel");
  engine::SceneObject& w = MakeWindow(runtime, root, {960, 1300}, "SHOP").Object();
  // This title stays fixed, unlike the chest panel's, so it can take its text from the language
  // table. The window must have a "Title" child with a label.
  Localise(*w.FindChild("Title")->GetComponent<engine::TextLabel>());

  engine::SceneObject& counter =
      ui::MakeImage(runtime, "coinCounter", w, At({0.5f, 0}, {440, 110}, {0, 180}), "bar", {0, 0, 0, 0.4f})
          .Object();
  engine::Image& icon =
      ui::MakeImage(runtime, "iconCoin", counter, At({0, 0.5f}, {100, 100}, {55, 0}), "coin", kGold);
  engine::TextLabel& coins =
      ui::MakeLabel(runtime, "txtCoin", counter, At({0.5f, 0.5f}, {300, 100}, {40, 0}), "0", kTextSize);

  // The first offer ends at 330 + 420 = 750, so the second, at 790, starts 40 below it and ends at
  // 1210 in a window 1300 high.
  const Offer free = MakeOffer(runtime, w, "freeCoinOffer", 330, "FREE COINS", "coin_pile", "txtFreeCoinQty",
                               "btnFreeCoin", "txtFreeCoinTime", kGo);
  // A child of the free coins button, so it moves and hides with it.
  engine::SceneObject& badge = ui::MakeImage(runtime, "notiFreeCoin", free.button->Object(),
                                             At({1, 0}, {64, 64}, {-8, 8}), "badge", kBadgeRed)
                                   .Object();
  const Offer watch = MakeOffer(runtime, w, "watchCoinOffer", 790, "WATCH A VIDEO", "coin_video",
                                "txtCoinWatch", "btnWatch", "txtWatchCount", kOffer);
  engine::Button& close = MakeCloseButton(runtime, w);

  auto& panel = root.AddComponent<ShopPanel>();
  panel.btnFreeCoin = engine::RefTo(free.button);
  panel.txtFreeCoinQty = engine::RefTo(free.amount);
  panel.txtFreeCoinTime = engine::RefTo(free.buttonText);
  panel.notiFreeCoin = badge.GetRef();
  panel.btnWatch = engine::RefTo(watch.button);
  panel.txtWatchCount = engine::RefTo(watch.buttonText);
  panel.txtCoinWatch = engine::RefTo(watch.amount);
  panel.txtCoin = engine::RefTo(&coins);
  // The take-off points go in as free offer first, video offer second.
  panel.itemCoins = {free.picture->GetRef(), watch.picture->GetRef()};
  panel.iconCoin = icon.Object().GetRef();
  free.button->onClick.Add([&panel] { panel.OnClaimFree(); });
  watch.button->onClick.Add([&panel] { panel.OnWatch(); });
  close.onClick.Add([&panel] { panel.OnClose(); });
  return panel;
}

}  // namespace

// Chest buttons go on the menu screen and panels on the canvas. No link from a chest button to the
// chest panel is made here; the menu's fields and the returned value are the ways to reach it.
ChestShopContent BuildChestShopContent(engine::Runtime& runtime, engine::SceneObject& menuScreen,
                                       engine::SceneObject& canvas, MainMenuController& menu) {
  // The anchors 0.27 and 0.73 add up to 1, which sets the two chests at equal distances from the
  // middle.
  ChestBtn& levelChest =
      MakeChestButton(runtime, "btnLevelChest", menuScreen, At({0.27f, 0.56f}, {320, 400}), true);
  ChestBtn& starChest =
      MakeChestButton(runtime, "btnStarChest", menuScreen, At({0.73f, 0.56f}, {320, 400}), false);
  ChestPanel& chestPanel = BuildChestPanel(runtime, canvas);
  ShopPanel& shopPanel = BuildShopPanel(runtime, canvas);
  // The menu holds its panels by their base type, hence the explicit PanelController.
  menu.chestPanel = engine::RefTo<PanelController>(&chestPanel);
  menu.shopPanel = engine::RefTo<PanelController>(&shopPanel);
  return {levelChest, starChest, chestPanel, shopPanel};
}

}  // namespace brimlo
