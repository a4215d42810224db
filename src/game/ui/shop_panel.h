#pragma once
#include <cstdint>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/ref.h"
#include "game/ui/panel_controller.h"

namespace engine {
class Button;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace brimlo {

struct ShopConfigRemote;

// The shop: free coins once every 3 hours, of an amount drawn from the remote list and kept in the
// player record until claimed, and coins for rewarded videos, at most 10 a local calendar day
// together with the main menu's offer. While an offer waits, the panel counts down to its return;
// claimed coins fly from the offer to the shop's coin counter while it counts up.
class ShopPanel : public PanelController {
 public:
  static constexpr double kFreeCoinWaitSeconds = 3 * 3600;
  static constexpr int32_t kWatchPerDay = 10;
  static constexpr double kInterstitialDelaySeconds = 1;

  engine::Ref<engine::Button> btnFreeCoin;
  engine::Ref<engine::TextLabel> txtFreeCoinQty;
  // "FREE" or the countdown to the next free coins.
  engine::Ref<engine::TextLabel> txtFreeCoinTime;
  engine::Ref<engine::SceneObject> notiFreeCoin;
  engine::Ref<engine::Button> btnWatch;
  // "({0}/{1})" with the day's videos and 10, or the countdown to midnight.
  engine::Ref<engine::TextLabel> txtWatchCount;
  engine::Ref<engine::TextLabel> txtCoinWatch;
  engine::Ref<engine::TextLabel> txtCoin;
  // Where the coin flights start: entry 0 for the free coins, entry 1 for the video coins.
  std::vector<engine::Ref<engine::SceneObject>> itemCoins;
  // The shop's coin icon, where the coins land.
  engine::Ref<engine::SceneObject> iconCoin;

  int32_t coinFree = 0;
  int32_t coinWatch = 0;
  engine::RoutineHandle CCountdown;
  engine::RoutineHandle CCountdownWatch;

  const engine::Ref<engine::TextLabel>& TxtCoin() const { return txtCoin; }

  // Shows the gold, then both offers.
  void Init() override;
  // Refreshes both offers.
  void Check();
  // Counts down to the next free coins while the panel shows.
  engine::Routine ICountdown();
  // Counts down to the midnight after the day's last video while the panel shows.
  engine::Routine ICountdownWatch();
  // Pays the free coins and starts the 3-hour wait.
  void OnClaimFree();
  // A rewarded video, then coins; with no video ready only the note under the button shows.
  void OnWatch();

 private:
  // The video offer's part of Check: the day's count, the button and the label.
  void CheckWatch();
  void OnWatchReward();
  // Seconds until the free coins can be claimed; 0 or less when they can.
  double RemainingFree() const;
  // The local day of the year, 1 to 366.
  int32_t Today() const;
  // The remote amounts, or the built-in ones (logged) when the remote list is empty.
  const std::vector<int32_t>& FreeCoinAmounts(const ShopConfigRemote& config) const;
  void EarnCoins(std::size_t from, int32_t amount);
  void Restart(engine::RoutineHandle& handle, engine::Routine routine);
};

}  // namespace brimlo
