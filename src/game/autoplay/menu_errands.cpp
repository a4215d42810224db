/*
 * Decides one step at a time which button to press on the menu and its panels, or whether to wait.
 * Next looks for a chest panel first, then the shop, then the menu, so an open panel holds back
 * the menu's business. Rewards are read off the labels into chests_ and claims_; a chest takes
 * several steps, with opening_ carrying it from the press to the reveal.
 */
#include "game/autoplay/menu_errands.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/ads/ads_controller.h"
#include "game/autoplay/screen_reading.h"
#include "game/core/data_controller.h"
#include "game/ui/chest_panel.h"
#include "game/ui/shop_panel.h"

namespace brimlo {
namespace {

using ScreenReading::ShownButton;

// The label's parent is taken as its row; a null label or one without a parent counts as not
// shown.
bool RowShown(const engine::TextLabel* amount) {
  const engine::SceneObject* row = amount ? amount->Object().Parent() : nullptr;
  return row && row->ActiveInHierarchy();
}

// The amount a reward label shows; 0, and a log line, when it shows none.
int AmountShown(const engine::TextLabel* label, const char* what) {
  // A label showing 0 is a proper answer and logs nothing; only an empty result does.
  if (auto amount = label ? ScreenReading::NumberShown(*label) : std::nullopt) return *amount;
  engine::log::Warning("The built-in player cannot read the {} shown; it counts 0", what);
  return 0;
}

}  // namespace

MenuErrands::Step MenuErrands::Next(engine::Runtime& runtime) {
  if (const auto* chest = runtime.FindObjectOfType<ChestPanel>()) return ChestPanelStep(runtime, *chest);
  if (const auto* shop = runtime.FindObjectOfType<ShopPanel>()) return ShopStep(runtime, *shop);
  // Reached only when neither panel is found, so a shop opened later starts afresh.
  shopClosing_ = false;
  return MenuStep(runtime);
}

MenuErrands::Step MenuErrands::ChestPanelStep(engine::Runtime& runtime, const ChestPanel& panel) {
  if (engine::Button* open = ShownButton(runtime, "ChestPanel", "btnAction")) {
    const DataController& data = DataController::Instance(runtime);
    // Level and stars are noted before the press is handed back. If the button still shows at the
    // next step, this note is overwritten and no second chest is counted.
    opening_ = ChestOpened{panel.isLevelChest, data.Level(), panel.isLevelChest ? 0 : data.Star()};
    return {open};
  }
  // Tried at each step until the reward shows; the reset then keeps the chest from being added
  // twice.
  if (opening_ && ReadReward(panel, *opening_)) {
    chests_.push_back(*opening_);
    opening_.reset();
  }
  // The panel pays out and closes by itself.
  return {nullptr, true};
}

bool MenuErrands::ReadReward(const ChestPanel& panel, ChestOpened& opened) {
  const engine::TextLabel* coin = panel.txtCoin.Get();
  if (!RowShown(coin)) return false;
  opened.gold = AmountShown(coin, "chest's coins");
  ReadBooster(panel, panel.item1.Get(), panel.txtItem1.Get(), opened);
  if (RowShown(panel.txtItem2.Get())) ReadBooster(panel, panel.item2.Get(), panel.txtItem2.Get(), opened);
  return true;
}

void MenuErrands::ReadBooster(const ChestPanel& panel, const engine::Image* icon,
                              const engine::TextLabel* amount, ChestOpened& opened) {
  const auto& icons = panel.itemIcons;
  // The sprite's place in itemIcons is the booster id, so the third icon gives 2.
  const auto shown = icon ? std::find(icons.begin(), icons.end(), icon->sprite) : icons.end();
  const auto id = static_cast<std::size_t>(shown - icons.begin());
  if (id >= opened.boosters.size()) {
    engine::log::Warning("The built-in player cannot tell the chest's booster {}; it counts none",
                         icon ? icon->sprite : "");
    return;
  }
  // Added and not set, so two rows of one booster sum up: 1 and 2 make 3.
  opened.boosters[id] += AmountShown(amount, "chest's booster quantity");
}

MenuErrands::Step MenuErrands::ShopStep(engine::Runtime& runtime, const ShopPanel& shop) {
  // A closed shop still shows while it folds away.
  if (shopClosing_) return {nullptr, true};
  if (engine::Button* claim = ShownButton(runtime, "ShopPanel", "btnFreeCoin")) {
    claims_.push_back(
        {DataController::Instance(runtime).Level(), AmountShown(shop.txtFreeCoinQty.Get(), "free coins")});
    return {claim};
  }
  if (engine::Button* watch = VideoOffer(runtime, "ShopPanel", "btnWatch", shopVideoTried_)) return {watch};
  if (engine::Button* close = ShownButton(runtime, "ShopPanel", "btnClose")) {
    shopClosing_ = true;
    return {close};
  }
  return {nullptr, true};
}

engine::Button* MenuErrands::VideoOffer(engine::Runtime& runtime, const char* screen, const char* button,
                                        bool& tried) {
  if (tried || !AdsController::Instance(runtime).IsRewardVideoAdsReady()) return nullptr;
  engine::Button* offer = ShownButton(runtime, screen, button);
  // While no video is ready or the button does not show, tried stays false and the offer can still
  // be taken later in the visit.
  tried = offer != nullptr;
  return offer;
}

MenuErrands::Step MenuErrands::MenuStep(engine::Runtime& runtime) {
  for (const char* chest : {"btnLevelChest", "btnStarChest"})
    if (engine::Button* ready = ShownButton(runtime, "mainMenu", chest)) return {ready};
  if (engine::Button* watch = VideoOffer(runtime, "mainMenu", "btnWatchCoin", menuVideoTried_))
    return {watch};
  // Without the badge shopVisited_ stays false, so a badge that appears later in the visit is
  // still followed.
  if (shopVisited_ || !ScreenReading::Shown(runtime, "mainMenu", "notiShop")) return {};
  engine::Button* shop = ShownButton(runtime, "mainMenu", "btnShop");
  // Once a visit: a badge that stays after the shop was looked at does not send the player back.
  shopVisited_ = shop != nullptr;
  return {shop};
}

}  // namespace brimlo
