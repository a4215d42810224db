#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AnimationPlayer;
class Button;
class Image;
class TextLabel;
}  // namespace engine

namespace brimlo {

// One chest on the main menu: the level chest, ready every fifth level, or the star chest, ready at
// 1000 stars. Shows the progress toward it and, when ready, shakes and opens the chest panel. It
// keeps no state of its own: everything is read from the player record on every refresh.
class ChestBtn : public engine::Component {
 public:
  static constexpr int32_t kLevelsPerChest = 5;
  static constexpr int32_t kStarsPerChest = 1000;

  bool isLevelChest = true;
  // Pressable only when the chest is ready.
  engine::Ref<engine::Button> btn;
  // "{0}/{1}"
  engine::Ref<engine::TextLabel> txtAmount;
  engine::Ref<engine::Image> prg;
  engine::Ref<engine::Image> bg;
  // Entry 0 when the chest is ready, entry 1 when it is not.
  std::vector<std::string> prgSprites, bgSprites;
  // Enabled, and so playing, only while the chest is ready.
  engine::Ref<engine::AnimationPlayer> anim;

  // Refreshes progress and readiness from the player record.
  void Init();
  // Opens the chest panel for this chest, at once and outside the queue.
  void OnOpen();
  bool Ready() const;

 protected:
  void OnEnable() override { Init(); }
};

}  // namespace brimlo
