#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/gameplay/gameplay_controller.h"

namespace brimlo {

class ItemTouch;

// The built-in player of headless runs: it plays as a person would, from what the screen shows
// (the items it can see and their kinds, the tray), tapping through the real pointer path, and
// records every level it plays.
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
  };

  int levelsToPlay = 0;

  const std::vector<LevelRecord>& Records() const { return records_; }
  bool Finished() const { return static_cast<int>(records_.size()) >= levelsToPlay; }
  // The run's report: every level, then the totals.
  nlohmann::ordered_json Report(double wallSeconds) const;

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
  Tap ChooseTap() const;
  // A screen point at which a tap reaches the item, if any part of it is in sight.
  std::optional<glm::vec2> SeenAt(const ItemTouch& item) const;
  void BeginLevel();
  void LevelEnded(LevelResult result);
  engine::Routine INextLevel();

  std::vector<LevelRecord> records_;
  LevelRecord current_;
  bool playing_ = false;
  bool waiting_ = false;
  int64_t tapFrame_ = -1;  // the frame a tap was injected in; it takes effect in the next one
  GameplayController* watched_ = nullptr;
  uint64_t subscription_ = 0;
};

}  // namespace brimlo
