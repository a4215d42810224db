#pragma once
#include <cstdint>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AnimationPlayer;
}

namespace brimlo {

// One tab of the bottom bar; it only plays the tab's animation states.
class BottomBarBtn : public engine::Component {
 public:
  static constexpr const char* kIdle = "Idle";
  static constexpr const char* kTabOn = "TabOn";
  static constexpr const char* kTabOff = "TabOff";

  // Taken from the tab's own object when not set.
  engine::Ref<engine::AnimationPlayer> anim;
  int32_t index = 0;  // not used by the code

  void SetAnim(std::string_view name);

 protected:
  void Awake() override;
};

}  // namespace brimlo
