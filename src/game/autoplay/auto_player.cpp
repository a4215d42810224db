#include "game/autoplay/auto_player.h"

#include <map>

#include "engine/input/pointer_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/content/scene_names.h"
#include "game/core/data_controller.h"
#include "game/gameplay/item_controller.h"
#include "game/gameplay/item_touch.h"

namespace brimlo {
namespace {

const char* ResultName(LevelResult result) {
  switch (result) {
    case LevelResult::Won:
      return "won";
    case LevelResult::OutOfBox:
      return "out of box";
    case LevelResult::OutOfTime:
      return "out of time";
  }
  return "";
}

}  // namespace

void AutoPlayer::Awake() {
  GetRuntime().DontDestroyOnLoad(Object());
}

void AutoPlayer::OnDestroy() {
  if (watched_ && GameplayController::Existing() == watched_) watched_->LevelEnded.Remove(subscription_);
}

std::optional<glm::vec2> AutoPlayer::SeenAt(const ItemTouch& item) const {
  const engine::Camera* camera = GameplayController::Instance().mainCamera.Get();
  if (!camera) return std::nullopt;
  auto& runtime = GetRuntime();
  auto& physics = runtime.Module<engine::PhysicsWorld>();
  const uint32_t mask = runtime.Module<engine::PointerInput>().PickMask();
  // The middle first, then points around it, as a finger would find the part that shows.
  constexpr float kReach = 0.3f;
  const glm::vec3 offsets[] = {{0, 0, 0}, {kReach, 0, 0}, {-kReach, 0, 0}, {0, 0, kReach}, {0, 0, -kReach}};
  for (const glm::vec3& offset : offsets) {
    const glm::vec3 screen =
        camera->WorldToScreenPoint(item.GetTransform().Position() + offset * item.initScale);
    if (screen.z <= 0) continue;
    const engine::Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
    auto hit = physics.Raycast(ray.origin, ray.direction, 1000.0f, mask);
    if (hit && &hit->collider->Object() == &item.Object()) return glm::vec2(screen);
  }
  return std::nullopt;
}

AutoPlayer::Tap AutoPlayer::ChooseTap() const {
  std::map<int, int> inTray;
  for (const ItemTouch* item : GameplayController::Instance().itemArray) ++inTray[item->ID];
  const int freeSlots =
      GameplayController::kTraySlots - static_cast<int>(GameplayController::Instance().itemArray.size());
  std::map<int, std::vector<Tap>> seen;
  for (ItemTouch* item : ItemController::Instance().itemArray)
    if (item->CanTouch && item->Object().ActiveInHierarchy())
      if (auto at = SeenAt(*item)) seen[item->ID].push_back({item, *at});
  // A kind the tray and the screen can finish together first, the one nearest completion; then the
  // kind most in sight, while the tray has room to start one.
  Tap best;
  int bestScore = -1;
  for (const auto& [id, taps] : seen) {
    const int held = inTray.contains(id) ? inTray.at(id) : 0;
    const int visible = static_cast<int>(taps.size());
    const bool completes = held + visible >= 3 && 3 - held <= freeSlots;
    const int score = (completes ? 1000 : 0) + held * 100 + visible;
    if (!completes && held == 0 && freeSlots <= 2) continue;
    if (score > bestScore) {
      bestScore = score;
      best = taps.front();
    }
  }
  return best;
}

void AutoPlayer::BeginLevel() {
  GameplayController& gameplay = GameplayController::Instance();
  if (watched_ != &gameplay) {
    watched_ = &gameplay;
    subscription_ = gameplay.LevelEnded.Add([this](LevelResult result) { LevelEnded(result); });
  }
  gameplay.NewGame();
  current_ = {};
  current_.index = DataController::Instance().Level();
  current_.sets = gameplay.totalItemSpawn / 3;
  current_.timeLimit = gameplay.time;
  playing_ = true;
}

void AutoPlayer::LevelEnded(LevelResult result) {
  GameplayController& gameplay = GameplayController::Instance();
  current_.result = ResultName(result);
  current_.stars = gameplay.currentStarBonus;
  current_.secondsLeft = std::max(0, gameplay.time);
  records_.push_back(current_);
  playing_ = false;
  if (Finished())
    GetRuntime().Quit();
  else
    StartRoutine(INextLevel());
}

engine::Routine AutoPlayer::INextLevel() {
  waiting_ = true;
  co_await engine::WaitSeconds(1.5);
  waiting_ = false;
  BeginLevel();
}

void AutoPlayer::Update() {
  if (Finished() || waiting_) return;
  if (!playing_) {
    if (GetRuntime().ActiveScene() == SceneNames::Gameplay && DataController::Instance().DataLoaded())
      BeginLevel();
    return;
  }
  GameplayController& gameplay = GameplayController::Instance();
  if (GetRuntime().Time().frameCount <= tapFrame_ + 1 || !gameplay.CanTouch || gameplay.EndGame) return;
  const Tap next = ChooseTap();
  if (!next.item) return;
  auto& pointer = GetRuntime().Module<engine::PointerInput>();
  pointer.InjectPress(next.at);
  pointer.InjectRelease(next.at);
  tapFrame_ = GetRuntime().Time().frameCount;
  ++current_.taps;
}

nlohmann::ordered_json AutoPlayer::Report(double wallSeconds) const {
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  int wins = 0, stars = 0, taps = 0;
  for (const LevelRecord& r : records_) {
    levels.push_back({{"level", r.index},
                      {"sets", r.sets},
                      {"timeLimit", r.timeLimit},
                      {"result", r.result},
                      {"stars", r.stars},
                      {"taps", r.taps},
                      {"secondsLeft", r.secondsLeft}});
    wins += r.result == "won";
    stars += r.stars;
    taps += r.taps;
  }
  const double frames = static_cast<double>(GetRuntime().Time().frameCount);
  return {{"levels", levels},
          {"totals",
           {{"played", records_.size()},
            {"wins", wins},
            {"stars", stars},
            {"taps", taps},
            {"frames", GetRuntime().Time().frameCount},
            {"wallSeconds", wallSeconds},
            {"framesPerSecond", wallSeconds > 0 ? frames / wallSeconds : 0.0}}}};
}

}  // namespace brimlo
