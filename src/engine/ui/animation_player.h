#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

// Plays named animation states, each of a fixed length in game seconds. It keeps only which state
// plays and since when; the window backend draws it. There is one layer, layer 0.
class AnimationPlayer : public Component {
 public:
  void AddState(std::string name, double seconds);
  // Restarts the state from its beginning; an unknown name is logged and changes nothing.
  void Play(std::string_view name);
  // The length of the playing state, 0 when none plays or for a layer the player does not have.
  double CurrentStateLength(int layer = 0) const;
  // The name of the state last played, empty before the first Play.
  const std::string& CurrentState() const { return current_; }
  // Whether less than the state's length of game time has passed since Play.
  bool IsPlaying() const;

 private:
  std::map<std::string, double, std::less<>> states_;
  std::string current_;
  double length_ = 0;
  double startedAt_ = 0;
};

}  // namespace engine
