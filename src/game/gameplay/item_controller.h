#pragma once
#include <vector>

#include "engine/scene/ref.h"
#include "game/gameplay/item_template.h"
#include "game/tools/singleton.h"

namespace brimlo {

class ItemTouch;

// The box: the item templates, the spawn point above the box and the items in play that have not
// been tapped. Drops a level's items, points the first level's hand, shuffles and clears the box.
class ItemController : public Torvik::Tools::Singleton<ItemController> {
 public:
  // The first level's grid stands this far below the spawn point; the hand points from this height.
  static constexpr float kTutorialGridDrop = 4.5f;
  static constexpr float kHandTutHeight = 6.65f;
  engine::Ref<engine::SceneObject> spawnPoint;
  std::vector<ItemTemplate*> itemTemplates;
  std::vector<ItemTemplate*> tutItemTemplates;
  engine::Ref<engine::SceneObject> hideScreen;
  engine::Ref<engine::SceneObject> handTut;
  // The box list: the items dropped and not yet tapped, in spawn order, then those that Clear boxes
  // sends back from the tray.
  std::vector<ItemTouch*> itemArray;
  float rangeX = 2;
  float rangeZ = 3;
  engine::RoutineHandle CReshowHandTut;

  // Drops `qty` kinds of three items each; false, with nothing dropped, when the templates cannot
  // supply that many kinds. A window of templates that holds too few is widened within them.
  bool GenerateItems(int qty, int startItem, int length);
  int GenerateItems(int difficultMin, int difficultMax);
  void CheckHandTut();
  void HideHandTut();
  void ShuffleItems();
  void DespawnAllItems();
  void MoveToSpawnpoint(ItemTouch& item);

 protected:
  void Start() override;
  void Update() override;

 private:
  // Puts box items that fell out of the box back at the spawn point.
  void DropFallenItemsAgain();
  // Three of each kind in a row: k1, k1, k1, k2, k2, k2, ...
  static std::vector<ItemTemplate*> ThreeOfEach(const std::vector<ItemTemplate*>& kinds);
  std::vector<ItemTemplate*> ChooseKinds(int qty, int startItem, int length) const;
  std::vector<ItemTemplate*> ChooseThemedKinds(int qty, ItemSpawnMode mode) const;
  void Show(engine::Ref<engine::SceneObject>& object, bool shown);
  engine::Routine IGenerateItems(std::vector<ItemTemplate*> itemsToGenerate);
  engine::Routine IReshowHandTut();
};

}  // namespace brimlo
