/*
 * Sells a pack of one booster, or gives one use for a video, while the running level is held.
 * SetUp copies the catalogue record, chooses how to open by id and notes in stoppedLevel_ whether
 * its own HoldLevel took effect. Buying, watching and closing all end in CloseThen, which releases
 * the level only when that flag is set.
 */
#include "game/ui/buy_booster_panel.h"

#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/ads/ads_controller.h"
#include "game/core/booster_database.h"
#include "game/core/data_controller.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/item_controller.h"
#include "game/services/analytics/tracking.h"
#include "game/tools/tools.h"
#include "game/ui/booster_select_btn.h"
#include "game/ui/main_menu_controller.h"
#include "game/ui/no_video_note.h"

namespace brimlo {
namespace {

using Torvik::Tools::Tools;

constexpr float kReleaseLevelSeconds = 0.5f;

// Null for an unknown id; OnBuy then tracks nothing.
const char* PurchaseEvent(int32_t id) {
  switch (id) {
    case BoosterSelectBtn::kMagnet:
      return "BuyMagnet";
    case BoosterSelectBtn::kTimer:
      return "BuyTimer";
    case BoosterSelectBtn::kHint:
      return "BuySuggest";
    case BoosterSelectBtn::kShuffle:
      return "BuyMixer";
    default:
      return nullptr;
  }
}

}  // namespace

void BuyBoosterPanel::SetUp(int32_t boosterId) {
  const Booster* found = BoosterDatabase::Instance(GetRuntime()).GetBooster(boosterId);
  if (!found) {
    engine::log::Warning("No booster {} in the catalogue to sell", boosterId);
    return;
  }
  // OnBuy charges from this copy, so the price taken is the one shown here.
  booster = *found;
  id = boosterId;
  if (txtBoosterName) txtBoosterName->SetText(booster.name);
  const std::string price = Tools::FormatNum(booster.price);
  if (txtPrice) txtPrice->SetText(price);
  if (txtPrice2) txtPrice2->SetText(price);
  if (icon && id >= 0 && static_cast<std::size_t>(id) < boosterSprites.size())
    icon->sprite = boosterSprites[static_cast<std::size_t>(id)];

  MainMenuController& menu = MainMenuController::Instance(GetRuntime());
  if (id < BoosterSelectBtn::kHint)
    OnOpen(menu.selectBoosterPanel.Get());
  else
    OnOpenForce();

  if (btnBuy) {
    // OnBuy switches both buy buttons off, so each opening has to switch them on again.
    btnBuy->interactable = true;
    btnBuy->Object().SetActive(id < BoosterSelectBtn::kHint);
  }
  if (btnBuy2) btnBuy2->interactable = true;
  if (btns) btns->SetActive(id > BoosterSelectBtn::kTimer);

  stoppedLevel_ = false;
  // With the main menu shown there is no level to hold; the flag stays false and closing releases
  // nothing.
  if (!MainMenuController::Instance(GetRuntime()).MainMenuShown()) {
    // A level that a win, a loss or its start holds already is left to whoever holds it.
    stoppedLevel_ = GameplayController::Instance(GetRuntime()).HoldLevel();
  }
}

void BuyBoosterPanel::OnBuy() {
  DataController& data = DataController::Instance(GetRuntime());
  // Gold equal to the price is enough. Below it nothing is charged and the shop opens instead.
  if (data.Gold() < booster.price) {
    if (PanelController* shop = MainMenuController::Instance(GetRuntime()).shopPanel.Get())
      shop->OnOpenForce();
    else
      engine::log::Warning("No shop panel in the scene");
    return;
  }
  // Switched off before paying, so that another press while the panel closes cannot buy a second
  // pack.
  if (btnBuy) btnBuy->interactable = false;
  if (btnBuy2) btnBuy2->interactable = false;
  data.SetGold(data.Gold() - booster.price);
  data.GetPlayerData().AddBooster(id, kPackSize);
  OnClose();
  for (BoosterSelectBtn* button : GetRuntime().FindObjectsOfType<BoosterSelectBtn>()) button->Init();
  if (const char* event = PurchaseEvent(id)) Tracking::TrackLevel(GetRuntime(), event);
}

void BuyBoosterPanel::OnWatch() {
  if (!RewardVideoReadyOrNote(GetRuntime(), btnWatch.Get())) return;
  AdsController::Instance(GetRuntime()).ShowVideoReward([self = engine::RefTo(this)] {
    if (BuyBoosterPanel* panel = self.Get()) panel->UseNow();
  });
}

void BuyBoosterPanel::UseNow() {
  // The use earned by a video acts directly and leaves the owned quantity alone.
  if (id == BoosterSelectBtn::kShuffle) {
    OnClose();
    ItemController::Instance(GetRuntime()).ShuffleItems();
  } else if (id == BoosterSelectBtn::kHint) {
    // A hint only takes items while the level runs, so it waits until the level is let go.
    CloseThen([&runtime = GetRuntime()] { GameplayController::Instance(runtime).Hint(); });
  } else {
    OnClose();
  }
}

void BuyBoosterPanel::OnClose() {
  CloseThen({});
}

void BuyBoosterPanel::CloseThen(std::function<void()> afterRelease) {
  // Names the base version on purpose: the panel's own OnClose calls CloseThen, so a plain call
  // would recurse without end.
  PanelController::OnClose();
  if (!stoppedLevel_ || MainMenuController::Instance(GetRuntime()).MainMenuShown()) {
    if (afterRelease) afterRelease();
    return;
  }
  // Lowered before the delay starts, so closing again meanwhile does not schedule a second
  // release.
  stoppedLevel_ = false;
  // Run on the menu, which outlives this panel's hiding.
  MainMenuController::Instance(GetRuntime())
      .StartRoutine(
          Tools::IDelay(kReleaseLevelSeconds, [&runtime = GetRuntime(), then = std::move(afterRelease)] {
            // The level is released first because the callback may be a hint, which needs it
            // running. The lambda captures the runtime and not the panel.
            GameplayController::Instance(runtime).ReleaseLevel();
            if (then) then();
          }));
}

}  // namespace brimlo
