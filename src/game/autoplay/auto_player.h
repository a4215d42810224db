#pragma once
#include <array>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/autoplay/ad_watching.h"
#include "game/autoplay/chaos_run.h"
#include "game/autoplay/item_sight.h"
#include "game/autoplay/menu_errands.h"
#include "game/autoplay/record_values.h"
#include "game/gameplay/gameplay_controller.h"

namespace engine {
class Button;
}

namespace brimlo {

class ItemTouch;

// The built-in player of headless runs: it plays as a person would, from what the screen shows
// (the items it can see and their kinds, the tray, the panels' buttons), tapping through the real
// pointer path: Play, the booster selection (a booster it owns and may use), the level, the result
// panels (the multiplied claim for a video when one is ready, else the plain one, the new pack,
// Next, a free continue when one is offered, else giving up and trying again) and, back on the menu,
// the ready chests, the shop's free coins and the videos for coins (MenuErrands). It closes every
// full-screen ad once it can and notes what each one paid (AdWatching).
// It records every level it plays and every reward it sees, and quits once it has played its levels
// and dealt with what they left on the screen, where it would start the next one.
// Told to play carelessly, it also acts as an impatient person would at random moments (see
// ActCarelessly) and checks the game's invariants every frame, ending the run where it is stuck.
class AutoPlayer : public engine::Component {
 public:
  struct LevelRecord {
    int index = 0;
    int sets = 0;
    int timeLimit = 0;  // seconds; 0 when the level has no countdown
    std::string result;
    int stars = 0;
    int taps = 0;
    int secondsLeft = 0;
    int continues = 0;
    std::vector<int> boostersTaken;  // the pre-level boosters it started with, by id
  };
  struct PackShown {
    int level = 0;
    int kinds = 0;
  };

  int levelsToPlay = 0;

  const std::vector<LevelRecord>& Records() const { return records_; }
  bool Finished() const { return static_cast<int>(records_.size()) >= levelsToPlay; }
  // The run's report: every level, chest, free-coin claim and new pack, the totals, the record at the
  // start and now, and the accounts that lead from the one to the other.
  nlohmann::ordered_json Report(double wallSeconds) const;

  // From now on plays carelessly, every careless choice drawn from a source seeded with `seed`.
  void PlayCarelessly(uint64_t seed) { chaos_.emplace(seed); }
  // Whether the careless play found one of the game's invariants broken.
  bool FoundBroken() const { return chaos_ && chaos_->AnyBroken(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Tap {
    ItemTouch* item = nullptr;
    glm::vec2 at{0.0f};
  };
  // The box item to tap next and where, or no item when none is in sight.
  Tap ChooseTap();
  void PlayLevel();
  // Presses the button the screen offers next, or waits for a panel to play out; false when no
  // panel or menu asks for anything.
  bool PressNextButton();
  // The booster selection's choice: a pre-level booster it owns and may use, then Play.
  engine::Button* BoosterSelectionChoice() const;
  // Presses a button on the way to the next level; once the run's levels are played, the run ends
  // there instead.
  void TowardNextLevel(engine::Button& button);
  // Presses a control; an ad that comes up soon after is noted as its.
  void Press(engine::Button& button);
  void Inject(const engine::Button& button);
  // The claim it takes: the video's multiplied one while a video is ready and not yet tried.
  const char* ClaimChoice() const;
  void NotePack();
  // Every change the run made to the record, by account and source; spending counts negative.
  nlohmann::ordered_json Accounts() const;
  bool FreeContinue(bool outOfBox) const;
  // Whether the player goes on after this loss: the polite one when it is free, the careless one
  // when it can pay and feels like it.
  bool WillContinue(bool outOfBox);
  // Checks the invariants of this frame; false once the run is stuck and quits.
  bool CheckInvariants();
  // One careless act at a random moment, whatever else goes on; true when one was done.
  bool ActCarelessly();
  bool TapAnyItem();
  bool TapEmptySpace();
  bool UseBooster();
  bool PressCarelessly(engine::Button* button, const char* act);
  // Notes the record's changes since the last frame that no screen reading accounts for: boosters
  // used, gold spent on continues and purchases, boosters bought, and the free coins however their
  // button was reached (a careless press lands on whatever shows there).
  void NoteRecordChanges();
  void Watch(GameplayController& gameplay);
  void LevelStarted();
  void LevelEnded(LevelResult result);

  std::vector<LevelRecord> records_;
  std::vector<PackShown> packs_;
  MenuErrands menu_;
  ItemSight sight_;
  AdWatching ads_;
  bool claimVideoTried_ = false;  // the multiplied claim was pressed for this level
  std::optional<RecordValues> start_;
  std::optional<RecordValues> seen_;  // the record at the last frame
  double seenFreeCoinStamp_ = 0;      // and when its free coins were last claimed
  struct RecordChanges {
    int freeCoins = 0;  // gold
    int continues = 0;  // gold, negative
    int purchases = 0;  // gold, negative
    std::array<int, RecordValues::kBoosterNames.size()> used{}, bought{};
  } changes_;
  LevelRecord current_;
  bool inLevel_ = false;
  bool quitting_ = false;
  std::optional<LevelResult> lastLoss_;
  int64_t inputFrame_ = -1;  // the frame of the last injected input; it takes effect in the next one
  int64_t pressFrame_ = -1;  // the frame of the last button pressed
  GameplayController* watched_ = nullptr;
  uint64_t startedId_ = 0;
  uint64_t endedId_ = 0;
  std::optional<ChaosRun> chaos_;
  bool continuing_ = false;  // the careless player's choice at the last loss
  int menuPresses_ = 0;      // menu buttons still to press one frame after another
};

}  // namespace brimlo
