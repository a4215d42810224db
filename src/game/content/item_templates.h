#pragma once
#include <memory>
#include <vector>

#include "game/gameplay/item_template.h"

namespace brimlo {

struct ItemKind;

// The item templates of the box, made once from the item catalogue; they live as long as the game,
// so the pools keyed by them never outlive them.
class ItemTemplates {
 public:
  static ItemTemplates& Get();

  std::vector<ItemTemplate*> Items() const { return Pointers(items_); }
  std::vector<ItemTemplate*> Tutorial() const { return Pointers(tutorial_); }

  // The mesh name under which the renderer finds a kind's look.
  static std::string MeshName(const ItemKind& kind, bool tutorial);

 private:
  ItemTemplates();
  static std::vector<ItemTemplate*> Pointers(const std::vector<std::unique_ptr<ItemTemplate>>& list);

  std::vector<std::unique_ptr<ItemTemplate>> items_;
  std::vector<std::unique_ptr<ItemTemplate>> tutorial_;
};

}  // namespace brimlo
