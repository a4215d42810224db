#pragma once
#include <string>
#include <vector>

#include "game/content/item_collider.h"
#include "game/content/item_look.h"
#include "game/core/item_spawn_mode.h"

namespace brimlo {

// One kind of item as the scene builds its template: what it is, how it looks and how it collides.
struct ItemKind {
  int id = 0;        // its index in its list
  std::string name;  // "Red Star Cube"
  ItemSpawnMode mode = ItemSpawnMode::Normal;
  ItemShape shape = ItemShape::Cube;
  ItemColour colour = ItemColour::Red;
  ItemMark mark;
  ItemCollider collider;
  float mass = 1.0f;
  float scale = 1.0f;  // the template's uniform local scale

  std::string Describe() const { return LookPhrase(shape, colour, mark); }
};

// Every item kind of the game, made in code and the same on every run. `Kinds()` is the box's
// template list (index = id), as many kinds of each mode as kItemKindCounts gives;
// `TutorialKinds()` are the three kinds of the first level, in order, ids 0 to 2 of their own list.
// No two kinds, tutorial ones included, share a shape and a mark.
namespace ItemCatalogue {

const std::vector<ItemKind>& Kinds();
const std::vector<ItemKind>& TutorialKinds();
// Null when the id is outside the list.
const ItemKind* Find(int id);
const ItemKind* FindTutorial(int id);

}  // namespace ItemCatalogue

}  // namespace brimlo
