#pragma once
#include "engine/scene/prefab.h"
#include "game/core/item_spawn_mode.h"

namespace brimlo {

// One kind of item as the box knows it: the template it is spawned from, its theme, and its id
// (its index among the box's templates, given when the box starts).
struct ItemTemplate {
  engine::Prefab prefab;
  ItemSpawnMode mode = ItemSpawnMode::Normal;
  int ID = 0;
};

}  // namespace brimlo
