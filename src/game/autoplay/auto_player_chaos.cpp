// The built-in player's careless side: it taps at random moments, taps what it should not, pauses,
// hurries the panels, spends boosters and goes on or gives up as the mood takes it.
#include <array>

#include "engine/input/pointer_input.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "game/autoplay/auto_player.h"
#include "game/autoplay/screen_reading.h"
#include "game/core/booster_database.h"
#include "game/core/data_controller.h"
#include "game/gameplay/item_controller.h"
#include "game/gameplay/item_touch.h"
#include "game/ui/booster_select_btn.h"
#include "game/ui/rescue_panels.h"

namespace brimlo {
namespace {

using ScreenReading::ShownButton;

// About one careless act every second.
constexpr float kActChance = 1.0f / 60.0f;
constexpr float kContinueChance = 0.5f;
// How often, when a tap is due, it goes to any item rather than the one that helps.
constexpr float kCarelessTapChance = 0.2f;

engine::Button* ShownByName(const engine::Runtime& runtime, const char* name) {
  engine::SceneObject* object = runtime.FindObject(name);
  auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  return button && button->IsInteractable() ? button : nullptr;
}

}  // namespace

bool AutoPlayer::WillContinue(bool outOfBox) {
  if (!chaos_) return FreeContinue(outOfBox);
  const bool affordable = FreeContinue(outOfBox) ||
                          DataController::Instance(GetRuntime()).GetPlayerData().gold >= RescuePanel::kPrice;
  continuing_ = affordable && chaos_->Chance(kContinueChance);
  chaos_->Count(continuing_ ? "continue" : "giveUp");
  return continuing_;
}

bool AutoPlayer::CheckInvariants() {
  engine::Runtime& runtime = GetRuntime();
  const bool paused = ScreenReading::Shown(runtime, "PausePanel", "btnResume");
  if (chaos_->CheckFrame(runtime, DataController::Instance(GetRuntime()).Level(), paused)) return true;
  engine::log::Error("The careless player is stuck at frame {} and ends the run", runtime.Time().frameCount);
  quitting_ = true;
  runtime.Quit();
  return false;
}

bool AutoPlayer::PressCarelessly(engine::Button* button, const char* act) {
  if (!button) return false;
  Press(*button);
  chaos_->Count(act);
  return true;
}

bool AutoPlayer::ActCarelessly() {
  const engine::Runtime& runtime = GetRuntime();
  ChaosRun& chaos = *chaos_;
  if (menuPresses_ > 0) {
    --menuPresses_;
    static constexpr std::array kMenuButtons{"btnShop", "btnHome", "btnLevelChest", "btnStarChest",
                                             "btnPlay"};
    const char* name = kMenuButtons[static_cast<std::size_t>(chaos.Random().Range(0, kMenuButtons.size()))];
    return PressCarelessly(ShownButton(runtime, "mainMenu", name), "menuPress");
  }
  const GameplayController& gameplay = GameplayController::Instance(GetRuntime());
  const bool tapDue = inLevel_ && gameplay.CanTouch && runtime.Time().frameCount > inputFrame_ + 1;
  if (tapDue && chaos.Chance(kCarelessTapChance)) return TapAnyItem();
  if (!chaos.Chance(kActChance)) return false;
  switch (chaos.Random().Range(0, 7)) {
    case 0:
      return TapAnyItem();
    case 1:
      return TapEmptySpace();
    case 2:
      return PressCarelessly(ShownByName(runtime, "btnPause"), "pause");
    case 3:
      return PressCarelessly(ShownButton(runtime, "PausePanel", "btnResume"), "resume");
    case 4:
      return UseBooster();
    case 5:
      // Whatever the screen offers next, without waiting for the panel to finish its animation.
      if (!PressNextButton()) return false;
      chaos.Count("hurry");
      return true;
    default:
      if (!ScreenReading::Shown(runtime, "mainMenu", "btnPlay")) return false;
      menuPresses_ = chaos.Random().Range(2, 6);
      return false;
  }
}

bool AutoPlayer::TapAnyItem() {
  const auto& box = ItemController::Instance(GetRuntime()).itemArray;
  const engine::Camera* camera = GameplayController::Instance(GetRuntime()).mainCamera.Get();
  if (box.empty() || !camera) return false;
  // Any item, whether the game takes taps now or not, and wherever it lies.
  const ItemTouch* item =
      box[static_cast<std::size_t>(chaos_->Random().Range(0, static_cast<int>(box.size())))];
  if (!item->Object().ActiveInHierarchy()) return false;
  const glm::vec3 screen = camera->WorldToScreenPoint(item->GetTransform().Position());
  if (screen.z <= 0) return false;
  auto& pointer = GetRuntime().Module<engine::PointerInput>();
  pointer.InjectPress(glm::vec2(screen));
  pointer.InjectRelease(glm::vec2(screen));
  inputFrame_ = GetRuntime().Time().frameCount;
  chaos_->Count("tapAnyItem");
  return true;
}

bool AutoPlayer::TapEmptySpace() {
  if (!inLevel_) return false;
  auto& runtime = GetRuntime();
  const auto& screen = runtime.Module<engine::Screen>();
  auto& pointer = runtime.Module<engine::PointerInput>();
  // A point over the box that reaches no item; the band between the tray and the booster buttons
  // holds no other button.
  for (int attempt = 0; attempt < 5; ++attempt) {
    const glm::vec2 at(chaos_->Random().Range(0.1f, 0.9f) * static_cast<float>(screen.Width()),
                       chaos_->Random().Range(0.4f, 0.8f) * static_cast<float>(screen.Height()));
    if (pointer.Pick(at)) continue;
    pointer.InjectPress(at);
    pointer.InjectRelease(at);
    inputFrame_ = runtime.Time().frameCount;
    chaos_->Count("tapEmptySpace");
    return true;
  }
  return false;
}

bool AutoPlayer::UseBooster() {
  const engine::Runtime& runtime = GetRuntime();
  const PlayerData& player = DataController::Instance(GetRuntime()).GetPlayerData();
  // Only a booster it owns: with none a press offers the purchase, which this player never takes.
  for (const char* name : {"btnHint", "btnShuffle"}) {
    if (!chaos_->Chance(0.5f)) continue;
    engine::Button* button = ShownByName(runtime, name);
    const auto* booster = button ? button->Object().GetComponent<BoosterSelectBtn>() : nullptr;
    if (!booster || booster->Quantity() <= 0 || !booster->boosterData ||
        player.level < booster->boosterData->levelUnlock)
      continue;
    return PressCarelessly(button, "booster");
  }
  return false;
}

}  // namespace brimlo
