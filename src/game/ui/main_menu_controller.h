#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/routine/routine.h"
#include "engine/scene/ref.h"
#include "engine/time/date_time.h"
#include "engine/ui/animation_controller.h"
#include "game/tools/singleton.h"
#include "game/ui/menu_coins.h"
#include "game/ui/menu_navigation.h"
#include "game/ui/panel_controller.h"

namespace engine {
class Button;
class Canvas;
class CanvasScaler;
class Image;
class TextLabel;
struct Prefab;
}  // namespace engine

namespace brimlo {

// The menu controller of the gameplay scene. It holds the one panel queue of the game (the panels
// waiting to be shown and the queued panel showing now) and a reference to each panel; it applies
// the display settings when the scene starts, shows and refreshes the main menu between levels,
// leads from the menu to the booster selection, a level and the new item pack and back, runs the
// menu's coins-for-video offer (10 videos per local day, with a countdown to midnight), and plays
// the two reward effects of the menu: the last level's stars flying into the star chest, and coin
// bursts that fly to a counter while it counts up.
class MainMenuController : public Torvik::Tools::Singleton<MainMenuController>,
                           public MenuNavigation,
                           public MenuCoins {
 public:
  static constexpr int kWatchCoinDailyLimit = 10;
  static constexpr int kStarChestSize = 1000;
  static constexpr int kStarsFlown = 50;
  static constexpr int kDebugGold = 1000;
  static constexpr const char* kBreathState = "Breath";

  // Panels waiting to be shown, first in, first out.
  std::deque<engine::Ref<PanelController>> queuePanelsToOpen;
  // The queued panel that shows now; none when no queued panel shows.
  engine::Ref<PanelController> currentPanel;

  // The single scene instance of each panel, set by the scene.
  engine::Ref<PanelController> selectBoosterPanel, buyBoosterPanel, outOfBoxPanel, outOfTimePanel, failPanel,
      claimStarPanel, nextStagePanel, pausePanel, chestPanel, shopPanel, newPackPanel;

  // Scene references.
  engine::Ref<engine::SceneObject> flyingItemSpawnHolder;  // parent of icons flown from a point
  engine::Ref<engine::SceneObject> mainMenu;               // hidden while a level is played
  engine::Ref<engine::CanvasScaler> canvasScaler, canvasScaler2;
  engine::Ref<engine::Canvas> mCanvas;
  engine::Ref<engine::TextLabel> txtCurrentLevel;
  engine::Ref<engine::Image> prgLevel;  // toward the next new item pack
  std::vector<engine::Ref<engine::SceneObject>> tutObjectsToHide;
  engine::Ref<engine::SceneObject> btnPlay;  // also where the star flight starts
  engine::AnimationController animBreath;    // given to the Play button during the first play
  engine::Ref<engine::SceneObject> mainCanvas, newPackCanvas;
  engine::Ref<engine::SceneObject> btnShop;
  engine::Ref<engine::Button> btnFreeCoins;  // where the coins for a video fly from
  engine::Ref<engine::SceneObject> notiShop;
  engine::Ref<engine::SceneObject> adsQivo;
  const engine::Prefab* flyingStar = nullptr;
  const engine::Prefab* flyingCoin = nullptr;
  engine::Ref<engine::SceneObject> starChest;
  engine::Ref<engine::TextLabel> txtStarChest;
  engine::Ref<engine::Image> prgStarChest;
  engine::Ref<engine::Button> btnWatchCoin;
  engine::Ref<engine::TextLabel> txtWatchCoinQty, txtWatchCoinDes;
  engine::Ref<engine::SceneObject> testObjects;  // test controls, shown on test devices only

  // Stars of the last won level still to fly into the star chest.
  int32_t starClaimToChest = 0;

  // Shows the panel at the head of the queue when no queued panel shows; at most one per call.
  void PopPanel();
  // Whether the panel waits in the queue.
  bool Waits(const PanelController& panel) const;

  // Shows and refreshes the main menu.
  void OnMainMenu();
  // The next level's number and the progress toward the next new item pack.
  void InitDatas();
  // Hides the tutorial-locked elements and lets the Play button breathe until the first win.
  void CheckTut();
  // The shop button, its free-coins badge and the cross-promotion icon.
  void CheckButtons();
  // The coins-for-video offer: the day's count, or the countdown to midnight at the day's limit.
  void CheckWatchCoin();
  // Asks for a rewarded video that pays `watchCoin` gold; with none ready only the note under the
  // button shows.
  void OnWatch();

  // Navigation.
  void OnOpenSelectBooster();
  void OnPlay() override;
  void OnRetry() override;
  void OnOpenNewPack() override;
  void OnClosePack() override;
  bool MainMenuShown() const override;
  void SetStarClaimToChest(int stars) override { starClaimToChest = stars; }

  // Coin bursts (also for the chest and the shop panels).
  void OnEffectEarnCoin(engine::Ref<engine::TextLabel> txt, int32_t before, int32_t after, glm::vec2 parent,
                        glm::vec3 target, std::function<void()> callback,
                        std::function<void()> callbackPer) override;
  engine::SceneObject* NotiShop() const override { return notiShop.Get(); }

  // Test controls.
  void TestAddGold();
  void TestNextLevel();

 protected:
  void Awake() override;
  // The display settings, the menu, then the canvases fitted to the screen.
  void Start() override;

 private:
  engine::Routine ISpawnStar();
  // Counts down to `midnight`, the end of the day the limit was reached on, then checks again.
  engine::Routine ICountDownWatchCoin(engine::DateTime midnight);
  engine::Routine IOnEffectEarnCoin(engine::Ref<engine::TextLabel> txt, int32_t before, int32_t after,
                                    glm::vec2 parent, glm::vec3 target, std::function<void()> callback,
                                    std::function<void()> callbackPer);
  void OnWatchReward();
  void FitCanvases();

  engine::RoutineHandle CCountDownWatchCoin;
};

}  // namespace brimlo
