/*
 * Plays the tab's animation states by name, on the player assigned or found in Awake, and logs a
 * warning when there is none.
 */
#include "game/ui/bottom_bar_btn.h"

#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/animation_player.h"

namespace brimlo {

void BottomBarBtn::Awake() {
  if (!anim) anim = engine::RefTo(Object().GetComponent<engine::AnimationPlayer>());
}

void BottomBarBtn::SetAnim(std::string_view name) {
  if (engine::AnimationPlayer* player = anim.Get())
    player->Play(name);
  else
    engine::log::Warning("Tab {} has no animation player for \"{}\"", Object().Name(), name);
}

}  // namespace brimlo
