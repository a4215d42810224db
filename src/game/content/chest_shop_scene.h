#pragma once

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace brimlo {

class ChestBtn;
class ChestPanel;
class MainMenuController;
class ShopPanel;

// What the chest and shop content puts into the scene. The star chest's count, bar and object are
// also the main menu's star chest (`txtStarChest`, `prgStarChest`, `starChest`), where the stars of
// a won level fly.
struct ChestShopContent {
  ChestBtn& levelChest;
  ChestBtn& starChest;
  ChestPanel& chestPanel;
  ShopPanel& shopPanel;
};

// The two chests on the main menu screen and the chest and shop panels, hidden, on the canvas, for a
// portrait screen of 1080 × 1920 canvas units; the panels are given to the menu controller.
ChestShopContent BuildChestShopContent(engine::Runtime& runtime, engine::SceneObject& menuScreen,
                                       engine::SceneObject& canvas, MainMenuController& menu);

}  // namespace brimlo
