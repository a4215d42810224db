#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "game/core/booster.h"
#include "game/ui/panel_controller.h"

namespace engine {
class Button;
class Image;
class TextLabel;
}  // namespace engine

namespace brimlo {

// Sells 3 of a booster for its catalogue price in gold; for Hint and Shuffle it also offers one use
// at once for watching a rewarded video. Magnet and Timer are sold from the booster selection, which
// steps aside and comes back; Hint and Shuffle over the running level, which stands still meanwhile.
class BuyBoosterPanel : public PanelController {
 public:
  engine::Ref<engine::TextLabel> txtBoosterName, txtBoosterDes;
  engine::Ref<engine::Image> icon;
  // One picture per booster id, in id order.
  std::vector<std::string> boosterSprites;
  // The buy button and price for Magnet and Timer.
  engine::Ref<engine::Button> btnBuy;
  engine::Ref<engine::TextLabel> txtPrice;
  // The buy button and price inside `btns`, the group with the watch button, for Hint and Shuffle.
  engine::Ref<engine::Button> btnBuy2;
  engine::Ref<engine::TextLabel> txtPrice2;
  engine::Ref<engine::SceneObject> btns;
  // The watch-a-video button inside `btns`.
  engine::Ref<engine::Button> btnWatch;
  int32_t id = 0;
  Booster booster;

  static constexpr int32_t kPackSize = 3;

  // Fills the panel for that booster and opens it; an id missing from the catalogue is logged and
  // opens nothing.
  void SetUp(int32_t boosterId);
  void OnBuy();
  // One use at once for a rewarded video; with no video ready only the note under the button shows.
  void OnWatch();
  void OnClose() override;

 private:
  void UseNow();
  // Closes; when SetUp stopped the level, lets it go on 0.5 s of real time later and runs
  // `afterRelease` then, else runs it at once.
  void CloseThen(std::function<void()> afterRelease);
  // Whether SetUp stopped a running level, which closing then lets go on.
  bool stoppedLevel_ = false;
};

}  // namespace brimlo
