/*
 * Rolls a chest's reward, credits it when the player opens the chest and plays the reveal around
 * it. Init draws the coins and one or two boosters while the chest is still shut, so the reward is
 * fixed before OnAction runs. OnAction credits it at once and starts two delayed steps: one shows
 * the reward rows, the other, PayOutEnd, sends the coins flying, closes the panel and refreshes
 * the chest buttons. The coin, item id and quantity fields carry the result between these steps.
 */
#include "game/ui/chest_panel.h"

#include <fmt/format.h>
#include <algorithm>
#include <limits>

#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/skeleton_animation.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/ads_controller.h"
#include "game/core/data_controller.h"
#include "game/services/analytics/analytics_catalogue.h"
#include "game/services/analytics/tracking.h"
#include "game/services/remote_config/remote_config_controller.h"
#include "game/services/sound/sound_controller.h"
#include "game/tools/tools.h"
#include "game/ui/chest_btn.h"
#include "game/ui/currency_controller.h"
#include "game/ui/menu_coins.h"
#include "game/ui/ui_refs.h"

namespace brimlo {
namespace {

using Torvik::Tools::Tools;

// RollReward draws an id between kHint and kShuffle, or between kMagnet and kTimer, so each pair
// must stay adjacent and in ascending order.
constexpr int32_t kHint = 2, kShuffle = 3, kMagnet = 0, kTimer = 1;

// Both bounds included. A remote upper bound at the very top of the range would overflow the
// exclusive bound, so it is taken one lower; an empty range gives its lower bound.
int32_t RandomBetween(engine::Random& random, int32_t min, int32_t max) {
  // For 2 and 3 the call is Range(2, 4), which gives 2 or 3.
  return random.Range(min, std::min(max, std::numeric_limits<int32_t>::max() - 1) + 1);
}

void ShowRow(const engine::Component* inRow, bool shown) {
  // The row is the parent object of the component passed in; a missing component or parent is
  // skipped.
  if (engine::SceneObject* row = inRow ? inRow->Object().Parent() : nullptr) row->SetActive(shown);
}

void SetAmount(const engine::Ref<engine::TextLabel>& txt, int32_t amount) {
  if (engine::TextLabel* label = txt.Get()) label->SetText(fmt::format("+{}", amount));
}

engine::UiRect* RowRect(const engine::Component* inRow) {
  const engine::SceneObject* row = inRow ? inRow->Object().Parent() : nullptr;
  return row ? row->GetComponent<engine::UiRect>() : nullptr;
}

// Moves the rows' holder so that the rows from `first` to `last` stand centred where the holder is
// anchored: two rewards sit as evenly under the chest as three.
void CentreRows(const engine::Component* first, const engine::Component* last) {
  const engine::UiRect* from = RowRect(first);
  const engine::UiRect* to = RowRect(last);
  const engine::SceneObject* holderObject = from ? from->Object().Parent() : nullptr;
  engine::UiRect* holder = holderObject ? holderObject->GetComponent<engine::UiRect>() : nullptr;
  // Both rows must sit under the same holder, since their anchored positions are compared
  // directly.
  if (!holder || !to || to->Object().Parent() != holderObject) return;
  // Rows at 0 and 300 have their middle at 150, so the holder moves to -150; its height stays.
  const float middle = (from->AnchoredPosition().x + to->AnchoredPosition().x) / 2;
  holder->SetAnchoredPosition({-middle, holder->AnchoredPosition().y});
}

glm::vec3 PositionOf(const engine::Component* c) {
  return c ? c->GetTransform().Position() : glm::vec3(0.0f);
}

}  // namespace

void ChestPanel::Init() {
  PanelController::Init();
  if (engine::TextLabel* title = txtTitle.Get()) title->SetText(isLevelChest ? "LEVEL CHEST" : "STAR CHEST");
  item1Id = -1;
  // RollReward sets the second id only when the chance hits. Without this reset, a second booster
  // from an earlier chest would be shown and credited again.
  item2Id = -1;
  ShowRow(item2.Get(), false);
  PlayChest("shake", true);

  const auto config = RemoteConfigController::Instance(GetRuntime()).chestConfig();
  RollReward(isLevelChest ? config->levelChest : config->starChest);
  SetAmount(txtCoin, coin);
  SetAmount(txtItem1, item1Qty);
  auto showIcon = [this](const engine::Ref<engine::Image>& item, int32_t id) {
    // The cast turns a negative id into a huge index, which the size test rejects.
    if (engine::Image* image = item.Get(); image && static_cast<std::size_t>(id) < itemIcons.size())
      image->sprite = itemIcons[id];
  };
  showIcon(item1, item1Id);
  if (item2Id != -1) {
    showIcon(item2, item2Id);
    SetAmount(txtItem2, item2Qty);
  }
  SetPressable(btnAction, true);
  SetPressable(btnClose, true);
  // The rows are filled but stay hidden behind the teaser until the chest has been opened.
  ShowRows(false, false);
}

void ChestPanel::OnInit(bool levelChest) {
  isLevelChest = levelChest;
  Init();
}

void ChestPanel::RollReward(const ChestSubConfigRemote& range) {
  // These draws come from the runtime's shared source, so changing their order or number changes
  // what later draws give in a seeded run.
  engine::Random& random = GetRuntime().GetRandom();
  coin = RandomBetween(random, range.coinMin, range.coinMax);
  item1Id = RandomBetween(random, kHint, kShuffle);
  item1Qty = RandomBetween(random, range.boosterMin, range.boosterMax);
  // The draw is 0 to 99, so a chance of 30 hits on 0 to 29, 0 never hits and 100 always does.
  if (RandomBetween(random, 0, 99) < range.chanceBooster2) {
    item2Id = RandomBetween(random, kMagnet, kTimer);
    item2Qty = 1;
  }
}

void ChestPanel::OnAction() {
  // Both buttons go off first: a second press would credit the same reward again.
  SetPressable(btnAction, false);
  SetPressable(btnClose, false);
  PlayChest("open", false);
  SoundController::Instance(GetRuntime()).PlaySound("openChest");
  StartRoutine(Tools::IDelay(kRevealSeconds, [this] { ShowRows(true, item2Id != -1); }));

  // Everything is credited now, before any animation: leaving the game meanwhile loses nothing.
  DataController& data = DataController::Instance(GetRuntime());
  PlayerData& player = data.GetPlayerData();
  if (isLevelChest) {
    // Makes the level chest unready and starts the next count of wins; the player's level is
    // unchanged.
    player.winCount = 0;
  } else {
    // Stars beyond the chest's 1000 go with it.
    data.SetStar(0);
  }
  data.EarnGold(coin);
  // The counter shows the old amount until the coins fly in and count it up.
  if (engine::TextLabel* gold = TxtGold().Get()) gold->SetText(Tools::FormatNum(data.Gold() - coin));
  player.EarnBooster(item1Id, item1Qty);
  if (item2Id != -1) player.EarnBooster(item2Id, item2Qty);

  StartRoutine(Tools::IDelay(kPayOutSeconds, [this] { PayOutEnd(); }));
  Tracking::TrackLevel(GetRuntime(),
                       isLevelChest ? Analytics::EVENT_OPEN_LEVEL_CHEST : Analytics::EVENT_OPEN_STAR_CHEST);
}

void ChestPanel::PayOutEnd() {
  const int32_t gold = DataController::Instance(GetRuntime()).Gold();
  const engine::Ref<engine::TextLabel> goldLabel = TxtGold();
  // Counts up by the chest's share only: with 550 gold after earning 50, the label runs from 500
  // to 550.
  MenuCoins::EarnCoins(GetRuntime(), goldLabel, gold - coin, gold, glm::vec2(PositionOf(txtCoin.Get())),
                       PositionOf(goldLabel.Get()));
  // Closed after the call above has read its start position from this panel's coin label.
  OnClose();
  // The chest buttons keep no state, so they show the emptied chest only after this refresh.
  for (ChestBtn* chestBtn : GetRuntime().FindObjectsOfType<ChestBtn>()) chestBtn->Init();
  AdsController::Instance(GetRuntime()).ShowInterstitial(0);
}

engine::Ref<engine::TextLabel> ChestPanel::TxtGold() const {
  const CurrencyController* currency = CurrencyController::Existing(GetRuntime());
  // Without a currency display the Ref is empty; OnAction then skips the label and PositionOf
  // falls back to the origin.
  return currency ? currency->TxtGold() : engine::Ref<engine::TextLabel>{};
}

void ChestPanel::ShowRows(bool coinAndFirst, bool second) {
  ShowRow(txtCoin.Get(), coinAndFirst);
  ShowRow(txtItem1.Get(), coinAndFirst);
  ShowRow(txtItem2.Get(), second);
  // The last visible row ends the span: the second booster when there is one, else the first.
  if (coinAndFirst) CentreRows(txtCoin.Get(), second ? txtItem2.Get() : txtItem1.Get());
  if (engine::TextLabel* teaser = txtTeaser.Get()) teaser->Object().SetActive(!coinAndFirst);
}

void ChestPanel::PlayChest(const char* animation, bool loop) {
  if (engine::SkeletonAnimation* skeleton = chest.Get())
    Tools::SetAnimation(*skeleton, fmt::format("chest{}_{}", Kind(), animation), loop, false, false);
}

}  // namespace brimlo
