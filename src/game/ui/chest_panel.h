#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "game/ui/panel_controller.h"

namespace engine {
class Button;
class Image;
class SkeletonAnimation;
class TextLabel;
}  // namespace engine

namespace brimlo {

struct ChestSubConfigRemote;

// The opened chest: rolls its reward (coins, one Hint or Shuffle quantity and by chance one Magnet
// or Timer) from the remote chest ranges each time it shows, and on the open button credits it all
// at once, reveals it a second later and, three seconds after the press, flies the coins to the
// status bar's gold counter and closes.
class ChestPanel : public PanelController {
 public:
  static constexpr double kRevealSeconds = 1;
  static constexpr double kPayOutSeconds = 3;

  bool isLevelChest = true;
  // The window's title, named after the chest.
  engine::Ref<engine::TextLabel> txtTitle;
  // Shown where the reward will appear, until it does.
  engine::Ref<engine::TextLabel> txtTeaser;
  // "+{0}"; the parent object of each is that reward's row.
  engine::Ref<engine::TextLabel> txtCoin, txtItem1, txtItem2;
  // The boosters' pictures; the parent object of item2 is the second booster's row.
  engine::Ref<engine::Image> item1, item2;
  // One sprite per booster id, in id order.
  std::vector<std::string> itemIcons;
  engine::Ref<engine::SkeletonAnimation> chest;
  engine::Ref<engine::Button> btnAction;
  // Pressable until the chest is opened: from then on the pay-out closes the panel, so that it
  // cannot be cut short with the chests on the menu still showing their old state.
  engine::Ref<engine::Button> btnClose;

  int32_t coin = 0;
  int32_t item1Id = -1;
  int32_t item1Qty = 0;
  int32_t item2Id = -1;
  int32_t item2Qty = 0;

  // Rolls and shows the reward with the chest shaking; the reward stays hidden until opened.
  void Init() override;
  // Sets the chest kind, then Init().
  void OnInit(bool levelChest);
  // Opens the chest and pays out.
  void OnAction();

 private:
  // "level" or "star", as the chest's animations name it.
  const char* Kind() const { return isLevelChest ? "level" : "star"; }
  void RollReward(const ChestSubConfigRemote& range);
  void ShowRows(bool coinAndFirst, bool second);
  void PlayChest(const char* animation, bool loop);
  void PayOutEnd();
  // The status bar's gold counter, where the coins land and count up; none without a status bar.
  engine::Ref<engine::TextLabel> TxtGold() const;
};

}  // namespace brimlo
