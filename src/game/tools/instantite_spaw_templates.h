#pragma once
#include <array>
#include <string_view>

#include "engine/scene/component.h"

namespace Torvik::Tools {

// Fills the pool, once the scene has woken, with the templates of the resource folders below.
class InstantiteSpawTemplates : public engine::Component {
 public:
  struct Folder {
    std::string_view folder;
    int count;  // instances per template
  };
  static constexpr std::array<Folder, 5> TEMPLATE_FOLDERS{{
      {"Bullets/Player/Bullet_Ashe", 5},
      {"Effect/DashEnd", 1},
      {"Effect/DashStart", 1},
      {"Effect/DropInWater", 1},
      {"Effect/IngameItem", 1},
  }};

  // Preloads every template of the folder; a folder that holds nothing preloads nothing.
  void PreloadResource(std::string_view folder, int count);

 protected:
  // Start rather than Awake: by then the scene's SmartPool has woken and holds the slot.
  void Start() override;
};

}  // namespace Torvik::Tools
