#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/autoplay/record_values.h"

namespace engine {
class Button;
class Runtime;
}  // namespace engine

namespace brimlo {

// The built-in player's side of the ads. A full-screen ad stops everything else: the player waits
// for its close control and presses it. Each ad met is noted: its kind, who served it, the control
// that brought it
// (the last one pressed shortly before it came up), the level, how long it was up in real and in
// game seconds, and what it paid, read off the record once the reward has landed.
class AdWatching {
 public:
  struct AdSeen {
    std::string kind;      // "rewarded" or "interstitial"
    std::string provider;  // "network" (the ad network) or "in-house" (the game's own)
    std::string placement;
    int level = 0;
    double realSeconds = 0;
    double gameSeconds = 0;
    int gold = 0;
    int star = 0;
  };
  // What to do this frame.
  struct Step {
    bool busy = false;  // an ad is up or its reward is still landing: do nothing else
    engine::Button* press = nullptr;
  };

  // The control about to be pressed, named "Panel/button": an ad that comes up soon after is its.
  void Pressed(const engine::Runtime& runtime, std::string placement);
  Step Next(engine::Runtime& runtime);

  const std::vector<AdSeen>& Ads() const { return ads_; }
  nlohmann::ordered_json ToJson() const;

 private:
  struct Showing {
    AdSeen seen;
    double realStart = 0, gameStart = 0;
    RecordValues before;
    std::optional<double> closedAt;  // real time
  };
  // Whether the reward of the closed ad has had its time to land.
  bool Landed(const engine::Runtime& runtime) const;
  void Finish(engine::Runtime& runtime);

  std::string placement_;
  double pressedAt_ = -1;  // real time
  std::optional<Showing> showing_;
  std::vector<AdSeen> ads_;
};

}  // namespace brimlo
