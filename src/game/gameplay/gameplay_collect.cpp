// Collecting three of a kind, the combo chain and its stars.
#include <algorithm>

#include "engine/scene/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/ads/ads_controller.h"
#include "game/core/combo_tables.h"
#include "game/core/data_controller.h"
#include "game/gameplay/flying_item.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/item_touch.h"
#include "game/services/remote_config/remote_config_controller.h"
#include "game/services/sound/sound_controller.h"
#include "game/services/sound/vibration.h"
#include "game/tools/return_to_pool_later.h"
#include "game/tools/smart_pool.h"
#include "game/tools/tools.h"

namespace brimlo {
namespace {

// The tray's kinds with their items, in the order each kind first stands in the tray.
std::vector<std::vector<ItemTouch*>> GroupById(const std::vector<ItemTouch*>& tray) {
  std::vector<std::vector<ItemTouch*>> groups;
  for (ItemTouch* item : tray) {
    // A group is never empty, so its first item can stand for the kind.
    auto group =
        std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.front()->ID == item->ID; });
    if (group == groups.end())
      groups.push_back({item});
    else
      group->push_back(item);
  }
  return groups;
}

engine::Routine IShowInterstitialLater(engine::Runtime& runtime) {
  co_await engine::WaitRealSeconds(4);
  AdsController::Instance(runtime).ShowInterstitial(0);
}

}  // namespace

void GameplayController::CheckShuffleAndCollect() {
  StartRoutine(ICheckShuffleAndCollect());
}

engine::Routine GameplayController::ICheckShuffleAndCollect() {
  // Sort moves the items into slots by ID but leaves itemArray in its own order. Equal kinds now
  // stand side by side, so group[1] is the middle one of three.
  Sort();
  // The groups are copies, so RemoveItem can erase from itemArray while the loop below runs.
  const auto groups = GroupById(itemArray);
  for (const auto& group : groups) {
    if (group.size() < 3) continue;
    if (DataController::Instance(GetRuntime()).GetPlayerData().vibrate) Vibration::Vibrate(40);
    // Read before CheckCombo, which may raise currentCombo. The test is the exact opposite of the
    // early return there and must stay so: otherwise a set would be taken off totalItemSpawn twice
    // or not at all. With currentCombo 2 and time 0 it is false, and the set is subtracted here
    // instead of by a landing star.
    const bool counted = currentCombo == 0 || (currentCombo >= 0 && time > 0);
    CheckCombo();
    // A set collected while CheckCombo pays nothing (a chain at 0 seconds) still counts toward the
    // win, so that the level ends.
    if (!counted) {
      totalItemSpawn -= 3;
      StartRoutine(ICheckWin());
    }
    SetCountObjectAds(countObjectAds_ + 1);
    const glm::vec3 middle = group[1]->GetTransform().Position();
    group[0]->MoveToPosition(middle, false, false);
    group[2]->MoveToPosition(middle, false, false);
    // delayMerge is in milliseconds: 250 waits a quarter of a second while the outer two items
    // move to the middle one.
    co_await engine::WaitRealSeconds(delayMerge / 1000.0);
    auto& pool = Torvik::Tools::SmartPool::Instance(GetRuntime());
    if (engine::SceneObject* fx = pool.Spawn(fxMerge, group[1]->GetTransform().Position()))
      GetRuntime().Routines().Start(Torvik::Tools::IReturnToPoolLater(*fx, 2.0));
    for (ItemTouch* item : group) RemoveItem(*item);
  }
  for (ItemTouch* item : itemArray) item->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  // Tested only after the merges, so a last item that completes a set frees its slots before the
  // tray is judged full.
  if (itemArray.size() >= itemContainers.size()) OnLoseLevel(true);
  // Opens the tray again after TakeTap closed it; until here no further tap is accepted.
  CanTouch = true;
}

void GameplayController::CheckCombo() {
  if (currentCombo != 0 && (currentCombo < 0 || time <= 0)) return;
  // The sounds are named "1" to "8": the first set of a chain plays "1", and from the eighth on it
  // stays at "8".
  SoundController::Instance(GetRuntime()).PlaySound(std::to_string(std::clamp(currentCombo + 1, 1, 8)));
  if (txtCombo) txtCombo->SetText("x" + std::to_string(currentCombo + 1));
  timeCombo = timeComboMax = Constants::timeCombo[static_cast<std::size_t>(currentCombo)];
  currentStarBonus += Constants::starCombo[static_cast<std::size_t>(currentCombo)];
  // The step stops at the last entry of timeCombo, which keeps the table lookups above in range.
  // At level indexes 0 and 1 the chain does not grow, and NewGame hides the combo bar there too.
  if (currentCombo < static_cast<int>(Constants::timeCombo.size()) - 1 &&
      DataController::Instance(GetRuntime()).GetPlayerData().level > 1)
    currentCombo += 1;
  StartRoutine(ISpawnStar());
}

// Update calls this each frame in play. When the time runs out the chain returns to 0, so the next
// set starts a new one.
void GameplayController::StepComboTimer() {
  timeCombo -= static_cast<float>(GetRuntime().Time().deltaTime);
  // With 3 of 6 seconds left the bar is half full; before the first set timeComboMax is 0, and the
  // test avoids dividing by it.
  if (prgCombo)
    prgCombo->fillAmount = timeComboMax > 0 ? std::clamp(timeCombo / timeComboMax, 0.0f, 1.0f) : 0.0f;
  if (timeCombo <= 0) {
    currentCombo = 0;
    if (txtCombo) txtCombo->SetText("");
  }
}

engine::Routine GameplayController::ISpawnStar() {
  const int totalStar = Constants::starCombo[static_cast<std::size_t>(currentCombo)];
  // Spreads the launches over half a second: 5 stars leave 0.1 seconds apart.
  const double wait = 0.5 / totalStar;
  // Shared with the landings, which can come after this routine has ended.
  auto arrivals = std::make_shared<int>(0);
  const glm::vec3 icon = iconStar ? iconStar->GetTransform().Position() : glm::vec3(0);
  for (int i = 0; i < totalStar; ++i) {
    FlyingItem::Init(GetRuntime(), flyItem, spawnStar.Get(), {icon.x + 25, icon.y - 50, 0},
                     [this, arrivals, run = levelRun_] {
                       // A star launched in another run of the level must not change this run's
                       // counts.
                       if (run != levelRun_) return;
                       // The label shows the whole bonus at each landing; it does not count up
                       // star by star.
                       if (txtStar) txtStar->SetText(Torvik::Tools::Tools::FormatNum(currentStarBonus));
                       // Only the first star to land takes the set's 3 items off and starts the
                       // win test; the others would count the same set again.
                       if (++*arrivals == 1) {
                         totalItemSpawn -= 3;
                         StartRoutine(ICheckWin());
                       }
                     });
    co_await engine::WaitSeconds(wait);
  }
}

void GameplayController::SetCountObjectAds(int value) {
  countObjectAds_ = value;
  if (value != RemoteConfigController::Instance(GetRuntime()).adsConfig()->objectMin) return;
  // Starts the next count at 0: with an objectMin of 30, the 30th set schedules an interstitial
  // and the following set counts as 1.
  countObjectAds_ = 0;
  StartRoutine(IShowInterstitialLater(GetRuntime()));
}

}  // namespace brimlo
