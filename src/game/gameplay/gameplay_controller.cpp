#include "game/gameplay/gameplay_controller.h"

#include <algorithm>

#include "engine/input/pointer_input.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/ads/network/banner_strip.h"
#include "game/core/data_controller.h"
#include "game/core/level_size.h"
#include "game/core/scene_names.h"
#include "game/gameplay/item_controller.h"
#include "game/gameplay/item_touch.h"
#include "game/services/analytics/tracking.h"
#include "game/services/remote_config/remote_config_controller.h"
#include "game/services/sound/sound_controller.h"
#include "game/ui/main_menu_controller.h"
#include "game/ui/ui_refs.h"

namespace brimlo {

void GameplayController::Awake() {
  Singleton::Awake();
  GetRuntime().Time().targetFrameRate = 60;
  // Opened without the start-up scene: go through it first.
  if (!DataController::Existing(GetRuntime())) GetRuntime().LoadScene(SceneNames::Splash);
}

void GameplayController::Start() {
  SetItemContainerPosition();
}

glm::vec3 GameplayController::SlotPosition(std::size_t slot) const {
  return mainCamera->ScreenToWorldPoint(itemContainers[slot]->GetTransform().Position());
}

void GameplayController::SetItemContainerPosition() {
  const auto& screen = GetRuntime().Module<engine::Screen>();
  // The box is fitted to the screen above the banner's strip; the tray stands at the top, clear of it.
  const float strip =
      std::clamp(BannerStripPixels(GetRuntime()), 0.0f, static_cast<float>(screen.Height()) - 1);
  const float ratio = (static_cast<float>(screen.Height()) - strip) / static_cast<float>(screen.Width());
  if (boxOfColliders) boxOfColliders->GetTransform().SetLocalScale({1.0f, 1.0f, ratio * 0.5625f * 0.9f});
  StartRoutine(ISortLater());
}

engine::Routine GameplayController::ISortLater() {
  co_await engine::WaitRealSeconds(0.01);
  Sort();
}

void GameplayController::NewGame() {
  Show(gameplay, true);
  Show(timeArea, true);
  Show(selectedItems, true);
  StopLevelRoutines();
  SetState(LevelState::Starting);
  GetRuntime().Time().timeScale = 1;
  Show(panelGameOver, false);
  Show(panelVictory, false);
  ClearStuff();

  const PlayerData& player = DataController::Instance(GetRuntime()).GetPlayerData();
  const int L = player.level;
  if (prgCombo && prgCombo->Object().Parent()) prgCombo->Object().Parent()->SetActive(L > 1);

  const auto tables = RemoteConfigController::Instance(GetRuntime()).levelData();
  const LevelSize size = ReadLevelSize(*tables, player);
  ItemController& items = ItemController::Instance(GetRuntime());
  KindWindow window{0, LevelData::kLaterLevelKinds};
  if (L < 30) {
    const int A = L < 1 ? 0 : tables->objectAddQty[static_cast<std::size_t>(L - 1)];
    window = FixedLevelKindWindow(size.sets, player.objectUnlocked, A);
  }
  // Refused before the boosters or the countdown start: nothing is spent on an empty box.
  if (!items.GenerateItems(size.sets, window.start, window.length)) {
    engine::log::Error("Level {} has no items to play; back to the menu", L + 1);
    OnMainMenu();
    return;
  }
  totalItemSpawn = size.sets * 3;
  time = static_cast<int>(size.timeSeconds);

  SetText(txtObjectBo, std::to_string(totalItemSpawn / 3));
  currentCombo = 0;
  timeCombo = 0;
  timeComboMax = 0;
  currentStarBonus = 0;
  totalItemClick = totalItemSpawn;
  if (prgCombo) prgCombo->fillAmount = 0;
  SetText(txtCombo, "");
  SetText(txtLevel, "Level " + std::to_string(L + 1));
  SetText(txtStar, "0");
  Show(btnPause, player.tutorialState > 0);
  StartRoutine(IUseItems(useMagnet, useTime));
  Tracking::Track(GetRuntime(), "Start", "level", Tracking::LevelValue(L));
  LevelStarted.Invoke();
}

void GameplayController::ClearStuff() {
  ItemController::Instance(GetRuntime()).DespawnAllItems();
  for (ItemTouch* item : itemArray) item->Despawn();
  itemArray.clear();
}

void GameplayController::Update() {
  const auto& pointer = GetRuntime().Module<engine::PointerInput>();
  // A frame may hold a press and a release in either order; the pointer's state at the end of the
  // frame tells which came last.
  if (pointer.ReleasedThisFrame()) AddItem();
  IsTouching = pointer.IsDown();
  if (InPlay()) StepComboTimer();
}

void GameplayController::AddItem() {
  ItemTouch* item = tempSelectedItem.Get();
  if (!item) return;
  // A hint that is sending its items takes the tray's turns until it is done.
  if (!HintRunning() && TakeTap(*item)) return;
  tempSelectedItem.Reset();
  if (item->CanTouch) item->Rest();
}

bool GameplayController::TakeTap(ItemTouch& item) {
  if (!InPlay() || !CanTouch || !item.CanTouch || itemArray.size() >= itemContainers.size()) return false;
  CanTouch = false;
  item.AddItemToArray();
  AddItem(item, true);
  if (tempSelectedItem.Get() == &item) tempSelectedItem.Reset();
  totalItemClick -= 1;
  // The last item is out of the box: the countdown stops and no tap is taken until the win.
  SyncEndGame();
  SoundController::Instance(GetRuntime()).PlaySound("tapObject");
  ItemController::Instance(GetRuntime()).HideHandTut();
  return true;
}

void GameplayController::AddItem(ItemTouch& item, bool check) {
  const std::size_t n = itemArray.size();
  if (n >= itemContainers.size()) return;
  item.MoveToPosition(SlotPosition(n), check, false);
  itemArray.push_back(&item);
}

void GameplayController::Sort() {
  std::vector<ItemTouch*> sorted = itemArray;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const ItemTouch* a, const ItemTouch* b) { return a->ID < b->ID; });
  for (std::size_t k = 0; k < sorted.size() && k < itemContainers.size(); ++k)
    sorted[k]->GetTransform().SetPosition(SlotPosition(k));
}

void GameplayController::RemoveItem(ItemTouch& item) {
  // From the tray after a merge, or from the box when the magnet takes it: out of either list as it
  // goes back to the pool.
  std::erase(itemArray, &item);
  std::erase(ItemController::Instance(GetRuntime()).itemArray, &item);
  item.Despawn();
  Sort();
}

void GameplayController::OnMainMenu() {
  StopLevelRoutines();
  SetState(LevelState::Ended);
  ClearStuff();
  Show(gameplay, false);
  Show(timeArea, false);
  Show(selectedItems, false);
  Show(ItemController::Instance(GetRuntime()).hideScreen, true);
  MainMenuController::Instance(GetRuntime()).OnMainMenu();
}

}  // namespace brimlo
