// The main menu's coins-for-video offer: 10 rewarded videos per local calendar day, counted with the
// shop's, and a countdown to midnight once the day's videos are spent.
#include <fmt/format.h>

#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "game/ads/ads_controller.h"
#include "game/core/data_controller.h"
#include "game/services/analytics/analytics_catalogue.h"
#include "game/services/analytics/tracking.h"
#include "game/services/remote_config/remote_config_controller.h"
#include "game/tools/utils.h"
#include "game/ui/currency_controller.h"
#include "game/ui/main_menu_controller.h"
#include "game/ui/no_video_note.h"
#include "game/ui/watch_coin_day.h"

namespace brimlo {
namespace {

// Added to the start of today to find the coming midnight.
constexpr double kSecondsPerDay = 24 * 60 * 60;

int32_t WatchCoin(engine::Runtime& runtime) {
  return RemoteConfigController::Instance(runtime).shopConfig()->watchCoin;
}

}  // namespace

// Refreshes the whole offer from the player's record, and is called again after each paid video
// and when the countdown runs out.
void MainMenuController::CheckWatchCoin() {
  PlayerData& player = DataController::Instance(GetRuntime()).GetPlayerData();
  const engine::DateTime now = GetRuntime().GetClock().Now();
  // Comes before the count is read, so that the limit is checked against today's videos.
  StartWatchCoinDay(player, now.DayOfYear());
  if (txtWatchCoinQty) txtWatchCoinQty->SetText(fmt::format("+{}", WatchCoin(GetRuntime())));
  // Counts 0 to 9 leave the button open; the tenth video closes it.
  const bool available = player.coinWatchCount < kWatchCoinDailyLimit;
  if (btnWatchCoin) btnWatchCoin->interactable = available;
  // One countdown at a time, and none once videos are available again.
  StopRoutine(CCountDownWatchCoin);
  if (available) {
    if (txtWatchCoinDes)
      txtWatchCoinDes->SetText(fmt::format("FREE COIN\n{}/{}", player.coinWatchCount, kWatchCoinDailyLimit));
    return;
  }
  // At 22:30 the date plus a day is 1 hour 30 minutes away. The end point is fixed here and passed
  // along, so the countdown does not move with each tick.
  CCountDownWatchCoin = StartRoutine(ICountDownWatchCoin(now.Date().AddSeconds(kSecondsPerDay)));
}

engine::Routine MainMenuController::ICountDownWatchCoin(engine::DateTime midnight) {
  // Read from the clock on every tick, not counted down by one, so late ticks do not add up to an
  // error.
  const double remaining = midnight.SecondsSince2000() - GetRuntime().GetClock().Now().SecondsSince2000();
  if (remaining <= 0) {
    // Past midnight the check starts the new day and opens the button again.
    CheckWatchCoin();
    co_return;
  }
  using Torvik::Tools::Utils;
  const auto left = static_cast<float>(remaining);
  if (txtWatchCoinDes)
    txtWatchCoinDes->SetText(fmt::format("Available in \n{:02}:{:02}:{:02}", Utils::GetHours(left),
                                         Utils::GetMinutes(left), Utils::GetSeconds(left)));
  co_await engine::WaitSeconds(1);
  // Each second is a new routine, and storing its handle lets CheckWatchCoin stop whichever one is
  // current.
  CCountDownWatchCoin = StartRoutine(ICountDownWatchCoin(midnight));
}

void MainMenuController::OnWatch() {
  if (!RewardVideoReadyOrNote(GetRuntime(), btnWatchCoin.Get())) return;
  // The menu may be destroyed during the video, so the reward goes through a checked reference.
  const engine::Ref<MainMenuController> self = engine::RefTo(this);
  AdsController::Instance(GetRuntime()).ShowVideoReward([self] {
    if (MainMenuController* menu = self.Get()) menu->OnWatchReward();
  });
}

void MainMenuController::OnWatchReward() {
  DataController& data = DataController::Instance(GetRuntime());
  PlayerData& player = data.GetPlayerData();
  const int32_t watchCoin = WatchCoin(GetRuntime());
  // Counted on the day the reward arrives, which may differ from the day of the press around
  // midnight.
  CountWatchCoinVideo(player, GetRuntime().GetClock().Now().DayOfYear());
  data.EarnGold(watchCoin);

  // Without a status bar the label stays empty and the coins fly to the origin; the gold is
  // already credited either way.
  const CurrencyController* currency = CurrencyController::Existing(GetRuntime());
  engine::Ref<engine::TextLabel> goldLabel =
      currency ? currency->TxtGold() : engine::Ref<engine::TextLabel>{};
  const engine::SceneObject* goldIcon = currency ? currency->TfIconGold().Get() : nullptr;
  const glm::vec3 target = goldIcon ? goldIcon->GetTransform().Position() : glm::vec3(0);
  const glm::vec3 from = btnFreeCoins ? btnFreeCoins->GetTransform().Position() : glm::vec3(0);
  // The gold was credited above, so the count starts below it: with 550 now and a reward of 50,
  // the label runs from 500 to 550.
  StartRoutine(
      IOnEffectEarnCoin(goldLabel, data.Gold() - watchCoin, data.Gold(), glm::vec2(from), target, {}, {}));

  // After the count has gone up, so the text includes this video and the last one of the day
  // starts the countdown.
  CheckWatchCoin();
  Tracking::TrackLevel(GetRuntime(), Analytics::EVENT_WATCH_VIDEO, Analytics::SOURCE_GET_COIN_SHOP);
}

}  // namespace brimlo
