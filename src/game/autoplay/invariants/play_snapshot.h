#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/autoplay/record_values.h"

namespace engine {
class Runtime;
}

namespace brimlo {

// What the invariant checks look at in one frame, read off the game once so that every check sees
// the same moment (and a test can hand one a broken state of its own making).
struct PlaySnapshot {
  // One item instance of the level and every place that lists it.
  struct Item {
    int id = 0;
    int boxEntries = 0;   // times the box list holds it
    int trayEntries = 0;  // times the tray list holds it
    bool pooled = false;  // waiting in its pool for reuse
    bool active = false;
    bool touchable = false;
    glm::vec3 position{0.0f};
  };
  // The main menu's current panel.
  struct Panel {
    std::string name;
    bool shown = false;
  };

  int trayCount = 0;
  // The level's own account, for the report of a broken rule.
  std::string levelState = "none";
  int secondsLeft = 0, itemsToTap = 0, itemsToCollect = 0, boxCount = 0;
  std::vector<Item> items;
  std::optional<Panel> currentPanel;
  RecordValues record;

  // The scene's state as it stands; an empty snapshot while the level's controllers are not there.
  static PlaySnapshot Take(const engine::Runtime& runtime);
  // That account as a line: its state, the countdown, the items still to tap and to collect, where
  // they are and the current panel. Made only when a rule broke, not every frame.
  std::string LevelAccount() const;
};

}  // namespace brimlo
