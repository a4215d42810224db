#pragma once
#include <vector>

#include "engine/scene/ref.h"
#include "game/ui/panel_controller.h"

namespace brimlo {

// Shows the item kinds a won level unlocks, spinning, in two columns going back in depth, and adds
// them to the player's unlocked kinds. Once the catalogue is used up a pack shows the kinds that
// remain, and the unlocked count never passes the catalogue's size. Closing the first pack asks once
// for a store review.
class NewPackPanel : public PanelController {
 public:
  static constexpr int kDisplayLayer = 10;
  static constexpr float kDisplayScale = 7;
  // Preference: present once the review has been asked for.
  static constexpr const char* kDoRateKey = "do_rate";

  // The display copies of the new kinds; scene objects of their own, destroyed on closing.
  std::vector<engine::Ref<engine::SceneObject>> items;
  // Where the display copies stand: they are placed in its space; at the world's origin without it.
  engine::Ref<engine::SceneObject> display;

  void Init() override;
  void OnClose() override;
};

}  // namespace brimlo
