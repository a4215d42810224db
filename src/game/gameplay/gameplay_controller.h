#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "game/gameplay/level_state.h"
#include "game/tools/singleton.h"

namespace engine {
class Camera;
class Image;
class TextLabel;
struct Prefab;
}  // namespace engine

namespace brimlo {

class FlyingItem;
class ItemTouch;
class Magnet;

// Runs one level from start to end: starts and clears it, takes taps, keeps the tray ordered by
// kind, collects sets, pays combos and stars, counts down, wins and loses, and applies boosters.
enum class LevelResult { Won, OutOfBox, OutOfTime };

class GameplayController : public Torvik::Tools::Singleton<GameplayController> {
 public:
  static constexpr int kTraySlots = 7;

  // Raised when a level starts (at the end of NewGame) and when it is won (at the level-up) or lost,
  // for tools that watch play.
  engine::Event<> LevelStarted;
  engine::Event<LevelResult> LevelEnded;
  // Raised whenever InPlay changes, for the controls that work only in play.
  engine::Event<> PlayChanged;

  // Scene references.
  engine::Ref<engine::SceneObject> gameplay, timeArea, selectedItems;
  std::vector<engine::Ref<engine::SceneObject>> itemContainers;  // slot anchors: x, y in pixels, z depth
  engine::Ref<engine::SceneObject> boxOfColliders;
  engine::Ref<engine::SceneObject> panelGameOver, panelVictory;
  engine::Ref<engine::TextLabel> txtLevel, txtStar, txtTimeLeft, txtCombo, txtObjectBo;
  engine::Ref<engine::Image> prgCombo;
  engine::Ref<engine::SceneObject> btnPause;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::SceneObject> magnet, magnetChild, ufoChild;
  std::vector<engine::Ref<engine::SceneObject>> magnetChilds;
  const engine::Prefab* fxMerge = nullptr;
  const engine::Prefab* flyItem = nullptr;
  const engine::Prefab* flyTime = nullptr;
  engine::Ref<engine::SceneObject> spawnStar, iconStar, spawnTime, iconTime, iconTime2, tfTxtTimeLeft;

  // Tuning values of the scene.
  float SpeedMoveItem = 1;
  float SpeedRotateItem = 1;
  float SpeedScaleItem = 1;
  float SpeedMergeItem = 1;
  int delayMerge = 100;  // milliseconds
  float speedTest = 30;
  float speedTest2 = 1;

  // Level state.
  std::vector<ItemTouch*> itemArray;  // the tray list, in the order items were added
  engine::Ref<ItemTouch> tempSelectedItem;
  bool CanTouch = false;
  bool IsTouching = false;
  // True whenever the level is not in active play (InPlay is false). It follows the level's state
  // and nothing else sets it.
  class StateFlag {
   public:
    explicit operator bool() const { return value_; }

   private:
    friend class GameplayController;
    bool value_ = true;
  };
  StateFlag EndGame;
  int totalItemSpawn = 0;
  int totalItemClick = 0;
  int time = 0;
  int currentCombo = 0;
  float timeCombo = 0;
  float timeComboMax = 0;
  int currentStarBonus = 0;
  // How many item kinds the last won level unlocked; the new-pack panel shows them.
  int newKinds = 0;
  bool useMagnet = false;
  bool useTime = false;
  bool usingMagnet = false;

  LevelState State() const { return state_; }
  // Playing with items left to tap: the countdown counts and the booster buttons can be pressed.
  bool InPlay() const { return state_ == LevelState::Playing && totalItemClick > 0; }
  // A booster purchase holds a level in play as the pause does; false when there was none to hold.
  bool HoldLevel();
  // Lets a held or paused level play on; a level lost or won meanwhile stays so.
  void ReleaseLevel();
  // After a continue was granted: the lost level plays on.
  void ResumeAfterContinue();

  // The level and the tray.
  void NewGame();
  void ClearStuff();
  // The player's tap on the selected item. A refused tap lets the item drop back to rest and
  // deselects it.
  void AddItem();
  void AddItem(ItemTouch& item, bool check);
  void RemoveItem(ItemTouch& item);
  void Sort();
  void SetItemContainerPosition();
  void OnMainMenu();

  // Collection, combo and stars.
  void CheckShuffleAndCollect();
  void CheckCombo();
  int CountObjectAds() const { return countObjectAds_; }
  void SetCountObjectAds(int value);

  // Countdown, win and loss.
  void StarTimeCountdown();
  void StopTimeCountdown();
  void OnWinLevel();
  void OnLoseLevel(bool outOfBox);
  void OnLevelUp();
  void OnPause();
  void OnResume();
  void OnClearBoxes();
  void OnAddMoreTime();

  // Boosters.
  void Magnet(int group, bool ufo);
  // Sends the items that complete a set, as long as they fit in the tray. False when nothing can be
  // sent now (no fitting set, an item in flight, the level not in play): the booster is not spent.
  bool Hint();

  // The world point of a tray slot.
  glm::vec3 SlotPosition(std::size_t slot) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SetState(LevelState state);
  // Brings EndGame in line with InPlay after the state or the count of items to tap changed.
  void SyncEndGame();
  void ReturnToPlay(LevelState from);
  // Stops what the level started: its countdown, its start, a hint, the win and delayed releases;
  // stars still flying count for nothing.
  void StopLevelRoutines();
  bool TakeTap(ItemTouch& item);
  bool HintRunning() const;
  std::vector<ItemTouch*> ChooseHint() const;
  void ShowTime(int seconds);
  void StepComboTimer();
  std::vector<std::vector<ItemTouch*>> TouchableSetsInBox() const;
  engine::Routine ISortLater();
  engine::Routine ICheckShuffleAndCollect();
  engine::Routine ISpawnStar();
  engine::Routine ICountdownTime();
  engine::Routine ICheckWin();
  engine::Routine IOnWinLevel();
  engine::Routine IUseItems(bool withMagnet, bool withTime);
  engine::Routine IMagnet(int group);
  engine::Routine IMoveMagnetItem(ItemTouch* itemm, int index);
  engine::Routine IHint(std::vector<ItemTouch*> list);
  engine::Routine IReturnToPlay(double realSeconds, LevelState from);

  LevelState state_ = LevelState::Ended;
  // Counts the levels left; what a level set going outside its routines (a star in flight) checks
  // it, so that it does not count in the next one.
  uint64_t levelRun_ = 0;
  int countObjectAds_ = 0;
  engine::RoutineHandle CCountdownTime;
  engine::RoutineHandle CHint;
};

}  // namespace brimlo
