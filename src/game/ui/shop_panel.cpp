/*
 * Offers free coins on a timer and coins for rewarded videos, keeping the state of both in the
 * player record. Check is the centre: it reads the remote configuration and the record, sets the
 * amounts to be paid, and refreshes buttons and labels. An offer that must wait gets a countdown
 * routine, which calls Check again when its time comes. A claim pays gold first, then starts the
 * coin flight, then refreshes, because the flight reads the new balance and a refresh may draw
 * another amount.
 */
#include "game/ui/shop_panel.h"

#include <fmt/format.h>

#include "engine/platform/json_record.h"
#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "game/ads/ads_controller.h"
#include "game/core/constants.h"
#include "game/core/data_controller.h"
#include "game/services/analytics/analytics_catalogue.h"
#include "game/services/analytics/tracking.h"
#include "game/services/remote_config/remote_config_controller.h"
#include "game/tools/tools.h"
#include "game/ui/countdown_text.h"
#include "game/ui/menu_coins.h"
#include "game/ui/no_video_note.h"
#include "game/ui/ui_refs.h"
#include "game/ui/watch_coin_day.h"

namespace brimlo {
namespace {

using Torvik::Tools::Tools;

constexpr double kDaySeconds = 86400;

// The built-in text is parsed once, on the first call. The list is static, so the returned
// reference stays valid and FreeCoinAmounts can pass it on.
const std::vector<int32_t>& BuiltInFreeCoins() {
  static const std::vector<int32_t> amounts = [] {
    ShopConfigRemote config;
    engine::json::ReadRecord(Constants::STR_SHOP_CONFIG, config);
    return config.freeCoin;
  }();
  return amounts;
}

}  // namespace

void ShopPanel::Init() {
  PanelController::Init();
  SetText(txtCoin, Tools::FormatNum(DataController::Instance(GetRuntime()).Gold()));
  Check();
}

// The result refers either into `config` or to the built-in list, so the caller must keep the
// configuration alive while using it.
const std::vector<int32_t>& ShopPanel::FreeCoinAmounts(const ShopConfigRemote& config) const {
  if (!config.freeCoin.empty()) return config.freeCoin;
  engine::log::Warning(
      "The remote shop configuration lists no free-coin amounts; the built-in ones are offered");
  return BuiltInFreeCoins();
}

void ShopPanel::Check() {
  // Held to the end of the method, since `amounts` below may refer into this object.
  const std::shared_ptr<const ShopConfigRemote> config =
      RemoteConfigController::Instance(GetRuntime()).shopConfig();
  coinWatch = config->watchCoin;
  SetText(txtCoinWatch, Tools::FormatNum(coinWatch));

  PlayerData& player = DataController::Instance(GetRuntime()).GetPlayerData();
  const std::vector<int32_t>& amounts = FreeCoinAmounts(*config);
  const auto count = static_cast<int32_t>(amounts.size());
  // -1 means that no amount is drawn yet. Any other position must lie in 0 to count - 1: a stored
  // 4 with only 3 amounts on offer would index past the list, so it is turned into -1 and drawn
  // again.
  if (player.coinFreeQty != -1 && (player.coinFreeQty < 0 || player.coinFreeQty >= count)) {
    engine::log::Warning(
        "The stored free-coin position {} is outside the {} amounts on offer; a new one is drawn",
        player.coinFreeQty, count);
    player.coinFreeQty = -1;
  }
  // Kept in the record, so the amount shown stays the same across openings until it is claimed.
  if (player.coinFreeQty == -1) player.coinFreeQty = GetRuntime().GetRandom().Range(0, count);
  // OnClaimFree pays this member, so the amount paid is the one last shown.
  coinFree = amounts[player.coinFreeQty];
  SetText(txtFreeCoinQty, Tools::FormatNum(coinFree));

  const bool free = RemainingFree() <= 0;
  SetPressable(btnFreeCoin, free);
  if (engine::SceneObject* badge = notiFreeCoin.Get()) badge->SetActive(free);
  if (free)
    SetText(txtFreeCoinTime, "FREE");
  else if (Object().ActiveInHierarchy())
    Restart(CCountdown, ICountdown());

  CheckWatch();
}

void ShopPanel::CheckWatch() {
  PlayerData& player = DataController::Instance(GetRuntime()).GetPlayerData();
  // Must come before the count is read, or yesterday's full count would keep the button disabled
  // today.
  StartWatchCoinDay(player, Today());
  SetPressable(btnWatch, player.coinWatchCount < kWatchPerDay);
  if (player.coinWatchCount < kWatchPerDay)
    SetText(txtWatchCount, fmt::format("({}/{})", player.coinWatchCount, kWatchPerDay));
  else if (Object().ActiveInHierarchy())
    Restart(CCountdownWatch, ICountdownWatch());
}

// Once the wait is over, Check takes its "FREE" branch and does not restart this countdown, so the
// routine can simply end.
engine::Routine ShopPanel::ICountdown() {
  for (;;) {
    const double remaining = RemainingFree();
    if (remaining <= 0) {
      Check();
      co_return;
    }
    SetText(txtFreeCoinTime, CountdownText(remaining));
    co_await engine::WaitSeconds(1);
  }
}

engine::Routine ShopPanel::ICountdownWatch() {
  // The midnight that ends the day is fixed now: measured afresh on every pass, the next midnight
  // would move on to the following day the moment this one came, and the offer would never return.
  const engine::DateTime start = GetRuntime().GetClock().Now();
  // Started at 22:00, the first pass finds 7200 seconds left. When none are left, Check sees a new
  // day, resets the count and enables the button again.
  const double midnight = start.Date().SecondsSince2000() + kDaySeconds;
  for (;;) {
    const double left = midnight - GetRuntime().GetClock().Now().SecondsSince2000();
    if (left <= 0) {
      Check();
      co_return;
    }
    SetText(txtWatchCount, CountdownText(left));
    co_await engine::WaitSeconds(1);
  }
}

void ShopPanel::OnClaimFree() {
  DataController& data = DataController::Instance(GetRuntime());
  PlayerData& player = data.GetPlayerData();
  // Set before Check, which then finds a wait of about 10800 seconds and disables the button. A
  // claim at 10:00 is ready again at 13:00.
  player.coinFreeTimestamp =
      Tools::ConvertToUnixTime(GetRuntime().GetClock().Now().AddSeconds(kFreeCoinWaitSeconds));
  // Payment and flight both use `coinFree`, so they come before the position is cleared: Check
  // then draws the next amount and overwrites it.
  data.EarnGold(coinFree);
  EarnCoins(0, coinFree);
  player.coinFreeQty = -1;
  Check();
  Tracking::TrackLevel(GetRuntime(), Analytics::EVENT_GET_FREE_COIN);
  if (MenuCoins* menu = MenuCoins::Find(GetRuntime()))
    if (engine::SceneObject* badge = menu->NotiShop()) badge->SetActive(false);
  // The callback captures the runtime, not the panel, so it reads no panel member when the delay
  // ends.
  StartRoutine(Tools::IDelay(kInterstitialDelaySeconds, [&runtime = GetRuntime()] {
    AdsController::Instance(runtime).ShowInterstitial(0);
  }));
}

void ShopPanel::OnWatch() {
  if (!RewardVideoReadyOrNote(GetRuntime(), btnWatch.Get())) return;
  // A reward may come after the video closes; it is paid only to a shop still there.
  AdsController::Instance(GetRuntime()).ShowVideoReward([self = engine::RefTo(this)] {
    if (ShopPanel* shop = self.Get()) shop->OnWatchReward();
  });
}

void ShopPanel::OnWatchReward() {
  DataController& data = DataController::Instance(GetRuntime());
  PlayerData& player = data.GetPlayerData();
  // Counted before CheckWatch reads the number: the tenth video makes it 10, which disables the
  // button and starts the countdown to midnight.
  CountWatchCoinVideo(player, Today());
  data.EarnGold(coinWatch);
  EarnCoins(1, coinWatch);
  Tracking::TrackLevel(GetRuntime(), Analytics::EVENT_WATCH_VIDEO, Analytics::SOURCE_GET_COIN_SHOP);
  CheckWatch();
}

void ShopPanel::EarnCoins(std::size_t from, int32_t amount) {
  // Expects the gold to be paid already. With 500 before and 40 earned, it reads 540 and the
  // counter runs from 540 - 40 = 500 up to 540.
  const int32_t gold = DataController::Instance(GetRuntime()).Gold();
  // A missing entry or object moves that end of the flight to the origin; the gold is not
  // affected.
  engine::SceneObject* start = from < itemCoins.size() ? itemCoins[from].Get() : nullptr;
  const glm::vec3 parent = start ? start->GetTransform().Position() : glm::vec3(0.0f);
  const glm::vec3 target = iconCoin ? iconCoin->GetTransform().Position() : glm::vec3(0.0f);
  MenuCoins::EarnCoins(GetRuntime(), txtCoin, gold - amount, gold, glm::vec2(parent), target);
}

double ShopPanel::RemainingFree() const {
  // The stored moment was made from local time, so the two compare as local clock readings.
  const double stored =
      Tools::ConvertFromUnixTime(DataController::Instance(GetRuntime()).GetPlayerData().coinFreeTimestamp)
          .SecondsSince2000();
  return stored - GetRuntime().GetClock().Now().SecondsSince2000();
}

int32_t ShopPanel::Today() const {
  return GetRuntime().GetClock().Now().DayOfYear();
}

// The old routine is stopped first, since Check can run repeatedly and two countdowns would write
// to the same label.
void ShopPanel::Restart(engine::RoutineHandle& handle, engine::Routine routine) {
  StopRoutine(handle);
  handle = StartRoutine(std::move(routine));
}

}  // namespace brimlo
