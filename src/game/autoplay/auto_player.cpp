/*
 * Plays the game by injecting pointer input, at most a small step per frame. Update drives it: it
 * books changes in the player's record, joins the level events, lets an ad hold back the rest,
 * then deals with panels, errands and the menu, and last taps an item in a running level. The
 * gameplay controller's events call LevelStarted and LevelEnded, which open and close the record
 * that taps are counted into. These steps share inputFrame_ and pressFrame_, which set their pace.
 * With chaos_ set, ActCarelessly gets its turn before the presses and taps.
 */
#include "game/autoplay/auto_player.h"

#include <map>
#include <string_view>
#include <utility>

#include "engine/input/pointer_input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/ads_controller.h"
#include "game/autoplay/screen_reading.h"
#include "game/core/booster_database.h"
#include "game/core/data_controller.h"
#include "game/core/scene_names.h"
#include "game/gameplay/item_touch.h"
#include "game/ui/new_pack_panel.h"

namespace brimlo {
namespace {

using ScreenReading::ShownButton;

// What a continue after running out of time and the Timer booster add.
constexpr int kAddedSeconds = 60;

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
  // Compares before touching watched_, since the controller may have gone first. One that outlives
  // the player must lose both handlers, because they capture this.
  if (!watched_ || GameplayController::Existing(GetRuntime()) != watched_) return;
  watched_->LevelStarted.Remove(startedId_);
  watched_->LevelEnded.Remove(endedId_);
}

// Groups the items in sight by kind, scores each kind against what the tray already holds, and
// returns the first visible item of the best one.
AutoPlayer::Tap AutoPlayer::ChooseTap() {
  std::map<int, int> inTray;
  for (const ItemTouch* item : GameplayController::Instance(GetRuntime()).itemArray) ++inTray[item->ID];
  const int freeSlots = GameplayController::kTraySlots -
                        static_cast<int>(GameplayController::Instance(GetRuntime()).itemArray.size());
  std::map<int, std::vector<Tap>> seen;
  for (const ItemSight::Seen& item : sight_.Look(GetRuntime()))
    seen[item.item->ID].push_back({item.item, item.at});
  // A kind the tray and the screen can finish together first, the one nearest completion; then the
  // kind most in sight, while the tray has room to start one.
  Tap best;
  int bestScore = -1;
  for (const auto& [id, taps] : seen) {
    const int held = inTray.contains(id) ? inTray.at(id) : 0;
    const int visible = static_cast<int>(taps.size());
    // Three of a kind make a set. With 2 held, 1 in sight and 1 free slot the set can be finished;
    // with none held it takes 3 free slots.
    const bool completes = held + visible >= 3 && 3 - held <= freeSlots;
    // With 2 held and 1 in sight a kind that completes scores 1201, ahead of an untouched one with
    // 3 in sight at 1003; one held and one in sight without completing gives 101.
    const int score = (completes ? 1000 : 0) + held * 100 + visible;
    // With two slots or fewer left, a kind not yet in the tray is not started; kinds already held
    // may still be tapped.
    if (!completes && held == 0 && freeSlots <= 2) continue;
    // On a tie the lower ID stays, since the map runs in ID order.
    if (score > bestScore) {
      bestScore = score;
      best = taps.front();
    }
  }
  return best;
}

// Compares the record with the one seen at the last call and books the difference by its likely
// cause. The sums keep their sign: gold falling from 500 to 400 adds -100.
void AutoPlayer::NoteRecordChanges() {
  const PlayerData& player = DataController::Instance(GetRuntime()).GetPlayerData();
  const RecordValues now = RecordValues::Of(player);
  // The first call only sets the baseline, so what the player already owned is not booked as a
  // change.
  if (!seen_) {
    seen_ = now;
    seenFreeCoinStamp_ = player.coinFreeTimestamp;
  }
  const engine::SceneObject* purchase = GetRuntime().FindObject("BuyBoosterPanel");
  const bool buying = purchase && purchase->ActiveInHierarchy();
  const int gold = now.gold - seen_->gold;
  // Gold spent while the booster purchase panel is up is a purchase; other spending counts as a
  // continue.
  if (gold < 0) (buying ? changes_.purchases : changes_.continues) += gold;
  // A gain counts as free coins only when their timestamp moved with it; other gains, such as
  // level rewards, are left out.
  if (gold > 0 && player.coinFreeTimestamp != seenFreeCoinStamp_) changes_.freeCoins += gold;
  for (std::size_t id = 0; id < now.boosters.size(); ++id) {
    const int change = now.boosters[id] - seen_->boosters[id];
    if (change < 0) changes_.used[id] += change;
    // Boosters gained without the purchase panel up are not booked as bought.
    if (change > 0 && buying) changes_.bought[id] += change;
  }
  seen_ = now;
  seenFreeCoinStamp_ = player.coinFreeTimestamp;
}

void AutoPlayer::Watch(GameplayController& gameplay) {
  // Update calls this each frame, so the same controller must not be joined twice; a different
  // one, as after a scene load, is joined anew.
  if (watched_ == &gameplay) return;
  watched_ = &gameplay;
  startedId_ = gameplay.LevelStarted.Add([this] { LevelStarted(); });
  endedId_ = gameplay.LevelEnded.Add([this](LevelResult result) { LevelEnded(result); });
}

void AutoPlayer::LevelStarted() {
  GameplayController& gameplay = GameplayController::Instance(GetRuntime());
  current_ = {};
  current_.index = DataController::Instance(GetRuntime()).Level();
  // Items come in threes: 90 spawned items make 30 sets.
  current_.sets = gameplay.totalItemSpawn / 3;
  current_.timeLimit = gameplay.time;
  if (gameplay.useMagnet) current_.boostersTaken.push_back(0);
  if (gameplay.useTime) current_.boostersTaken.push_back(1);
  inLevel_ = true;
  // Gives each level one try at the multiplied claim.
  claimVideoTried_ = false;
  lastLoss_.reset();
  if (chaos_) chaos_->LevelStarted(gameplay.time, gameplay.useTime ? kAddedSeconds : 0);
}

void AutoPlayer::LevelEnded(LevelResult result) {
  GameplayController& gameplay = GameplayController::Instance(GetRuntime());
  if (result != LevelResult::Won) {
    lastLoss_ = result;
    // A free continue plays the same level on; the record stays open.
    if (WillContinue(result == LevelResult::OutOfBox)) {
      ++current_.continues;
      // Only a continue after running out of time adds seconds; one after a full tray leaves the
      // clock as it was.
      if (chaos_ && result == LevelResult::OutOfTime) chaos_->AddSeconds(kAddedSeconds);
      return;
    }
  }
  current_.result = ResultName(result);
  current_.stars = gameplay.currentStarBonus;
  // A clock that ran below zero is noted as 0.
  current_.secondsLeft = std::max(0, gameplay.time);
  records_.push_back(current_);
  inLevel_ = false;
  if (chaos_) chaos_->LevelClosed();
}

// Free while the day stored for that kind of loss is not today; the two kinds are tracked apart,
// so using one leaves the other.
bool AutoPlayer::FreeContinue(bool outOfBox) const {
  const PlayerData& player = DataController::Instance(GetRuntime()).GetPlayerData();
  const int today = GetRuntime().GetClock().Now().DayOfYear();
  return (outOfBox ? player.outOfBoxDailyDay : player.outOfTimeDailyDay) != today;
}

// Notes the button's place before the input goes in, so that an ad it brings up can be put down to
// it.
void AutoPlayer::Press(engine::Button& button) {
  ads_.Pressed(GetRuntime(), ScreenReading::PlaceOf(button));
  Inject(button);
}

// Presses and releases at the button's centre within one frame. A button without a UiRect gets no
// input, and the frame marks stay as they were.
void AutoPlayer::Inject(const engine::Button& button) {
  const auto* rect = button.Object().GetComponent<engine::UiRect>();
  if (!rect) return;
  const glm::vec2 at = rect->Rect().Centre();
  auto& pointer = GetRuntime().Module<engine::PointerInput>();
  pointer.InjectPress(at);
  pointer.InjectRelease(at);
  inputFrame_ = GetRuntime().Time().frameCount;
  // Set for buttons but not for item taps, which is how taps avoid delaying the next button.
  pressFrame_ = inputFrame_;
}

// Takes at most one button per call, trying open panels first, then the booster selection, the
// menu errands and the play button. True means the frame is spent, even if an errand is only
// waiting; false lets Update go on to the level.
bool AutoPlayer::PressNextButton() {
  engine::Runtime& runtime = GetRuntime();
  const bool outOfBoxFree = chaos_ ? continuing_ : FreeContinue(true);
  const bool outOfTimeFree = chaos_ ? continuing_ : FreeContinue(false);
  // The panels in the order a player deals with them, each with the button it takes.
  const std::pair<std::string_view, std::string_view> steps[] = {
      {"NewPackPanel", "btnContinue"},
      {"ClaimStarPanel", ClaimChoice()},
      {"NextStagePanel", "btnNext"},
      {"OutOfBoxPanel", outOfBoxFree ? "btnAction" : "btnGiveUp"},
      {"OutOfTimePanel", outOfTimeFree ? "btnAction" : "btnGiveUp"},
      {"FailPanel", "btnRetry"},
      {"PausePanel", "btnResume"},
      // Opened by a booster pressed with none left (the careless player does): closed unbought.
      {"BuyBoosterPanel", "btnClose"},
  };
  // A shop the careless player opened by the way (a tab in play, a purchase or continue short of
  // gold) lies over the panel it came from; it is left first. The polite player's shop errands
  // close it themselves.
  if (chaos_)
    if (engine::Button* close = ShownButton(runtime, "ShopPanel", "btnClose")) {
      Press(*close);
      return true;
    }
  for (const auto& [panel, button] : steps)
    if (engine::Button* b = ShownButton(runtime, panel, button)) {
      // Read before the press, while the panel is still open.
      if (panel == "NewPackPanel") NotePack();
      // Marked before the press, so if the panel is still there afterwards, ClaimChoice turns to
      // the plain claim instead of asking for the video again.
      if (button == "btnClaimX") claimVideoTried_ = true;
      Press(*b);
      return true;
    }
  if (engine::Button* choice = BoosterSelectionChoice()) {
    TowardNextLevel(*choice);
    return true;
  }
  const MenuErrands::Step errand = menu_.Next(runtime);
  if (errand.press) Press(*errand.press);
  // An errand under way without a press still holds the turn; otherwise play would be pressed in
  // the middle of it.
  if (!errand.Idle()) return true;
  if (engine::Button* play = ShownButton(runtime, "mainMenu", "btnPlay")) {
    menu_.LeftMenu();
    TowardNextLevel(*play);
    return true;
  }
  return false;
}

const char* AutoPlayer::ClaimChoice() const {
  return !claimVideoTried_ && AdsController::Instance(GetRuntime()).IsRewardVideoAdsReady() ? "btnClaimX"
                                                                                            : "btnClaim";
}

// Gives one button per call: the magnet, then the timer, then play. A booster already in use is
// passed over, so repeated calls work their way to play.
engine::Button* AutoPlayer::BoosterSelectionChoice() const {
  const engine::Runtime& runtime = GetRuntime();
  const engine::SceneObject* selection = runtime.FindObject("SelectBoosterPanel");
  if (!selection || !selection->ActiveInHierarchy()) return nullptr;
  const GameplayController& gameplay = GameplayController::Instance(GetRuntime());
  PlayerData& player = DataController::Instance(GetRuntime()).GetPlayerData();
  const auto usable = [&](int id) {
    const Booster* booster = BoosterDatabase::Instance(GetRuntime()).GetBooster(id);
    // Usable from the unlocking level itself, given at least one in stock.
    return booster && player.level >= booster->levelUnlock && player.GetBoosterData(id).qty > 0;
  };
  engine::Button* choice = nullptr;
  if (!gameplay.useMagnet && usable(0)) choice = ShownButton(runtime, "SelectBoosterPanel", "btnMagnet");
  if (!choice && !gameplay.useTime && usable(1))
    choice = ShownButton(runtime, "SelectBoosterPanel", "btnTimer");
  if (!choice) choice = ShownButton(runtime, "SelectBoosterPanel", "btnPlay");
  return choice;
}

// Both ways into a level pass through here, so a finished run ends before another level begins.
void AutoPlayer::TowardNextLevel(engine::Button& play) {
  if (!Finished()) {
    Press(play);
    return;
  }
  // Keeps Update idle in any frames that still run before the game ends.
  quitting_ = true;
  GetRuntime().Quit();
}

void AutoPlayer::NotePack() {
  if (const auto* pack = GetRuntime().FindObjectOfType<NewPackPanel>())
    packs_.push_back({DataController::Instance(GetRuntime()).Level(), static_cast<int>(pack->items.size())});
}

void AutoPlayer::PlayLevel() {
  GameplayController& gameplay = GameplayController::Instance(GetRuntime());
  if (!gameplay.CanTouch || gameplay.EndGame) return;
  const Tap next = ChooseTap();
  // Nothing worth a tap: inputFrame_ stays as it is, so the next frame can look again.
  if (!next.item) return;
  auto& pointer = GetRuntime().Module<engine::PointerInput>();
  pointer.InjectPress(next.at);
  pointer.InjectRelease(next.at);
  inputFrame_ = GetRuntime().Time().frameCount;
  ++current_.taps;
}

void AutoPlayer::Update() {
  if (quitting_ || GetRuntime().ActiveScene() != SceneNames::Gameplay) return;
  if (!DataController::Instance(GetRuntime()).DataLoaded()) return;
  // Taken once, before this player's first input, as the state the run began with.
  if (!start_) start_ = RecordValues::Of(DataController::Instance(GetRuntime()).GetPlayerData());
  // Comes before this frame's input, so changes are compared while the panel that explains them is
  // more likely still up.
  NoteRecordChanges();
  Watch(GameplayController::Instance(GetRuntime()));
  if (chaos_ && !CheckInvariants()) return;
  const int64_t frame = GetRuntime().Time().frameCount;
  // A full-screen ad stops the rest until it is closed and its reward has landed.
  if (const AdWatching::Step ad = ads_.Next(GetRuntime()); ad.busy) {
    if (chaos_ && ActCarelessly()) return;
    // Uses Inject, not Press: the close control must not be noted as the place that brings up a
    // later ad.
    if (ad.press && frame > inputFrame_ + 1) Inject(*ad.press);
    return;
  }
  // One input at a time, with a few frames for panels to open and close between presses; taps
  // between them do not put the next press off.
  constexpr int kFramesBetweenPresses = 30;
  if (chaos_ && ActCarelessly()) return;
  // After input in frame 100 the next may come in frame 102, leaving one frame between them.
  if (frame <= inputFrame_ + 1) return;
  // After a button in frame 100 the next is tried from frame 131. With no button to press, the
  // turn passes to the level.
  if (frame > pressFrame_ + kFramesBetweenPresses && PressNextButton()) return;
  if (inLevel_) PlayLevel();
}

}  // namespace brimlo
