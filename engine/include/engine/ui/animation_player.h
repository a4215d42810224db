#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/ui/animation_clip.h"
#include "engine/ui/animation_controller.h"

namespace engine {

// Which clock an animation player runs on: game time stops with the time scale, real time does not.
enum class AnimationUpdateMode { GameTime, RealTime };

// Plays named animation states, one at a time (layer 0), each a clip that moves, scales and fades
// its object. While a state plays, its pose is applied at once on Play and after every frame's
// routines, relative to the position, scale and opacity the object had when the player first
// animated them; when the player stops being active and enabled it puts them back and forgets its
// state. On becoming active it starts its default state, unless a state was played meanwhile.
class AnimationPlayer : public Component {
 public:
  // A state that only takes time: it animates nothing.
  void AddState(std::string name, double seconds);
  void AddState(std::string name, AnimationClip clip);
  // Takes the controller's states and default state in place of its own; plays the default state at
  // once when active.
  void SetController(const AnimationController& controller);
  // Starts it at once when active and nothing plays.
  void SetDefaultState(std::string name);
  // The state started on becoming active; empty when there is none.
  const std::string& DefaultState() const { return defaultState_; }
  bool HasState(std::string_view name) const { return states_.contains(name); }

  // Restarts the state from its beginning; an unknown name is logged and changes nothing.
  void Play(std::string_view name);
  // The length of the playing state, 0 when none plays or for a layer the player does not have.
  double CurrentStateLength(int layer = 0) const;
  // The name of the state last played, empty before the first Play.
  const std::string& CurrentState() const { return current_; }
  // Whether a state plays and has not reached its end; a looping state never ends.
  bool IsPlaying() const;
  // Seconds into the playing state at the player's speed, not wrapped for loops.
  double StateTime() const;

  // How fast states advance: 1 is their own pace, 0 freezes them where they are.
  float Speed() const { return speed_; }
  void SetSpeed(float speed);
  AnimationUpdateMode UpdateMode() const { return updateMode_; }
  void SetUpdateMode(AnimationUpdateMode mode);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // Where the object rests before the clip moves it, per property, captured when first animated.
  struct Rest {
    std::optional<glm::vec2> position;
    std::optional<glm::vec3> scale;
    std::optional<float> alpha;
  };

  double Clock() const;
  // Keeps StateTime() as it is while the clock or the speed changes.
  void Reanchor();
  void Apply();
  void Restore();

  std::map<std::string, AnimationClip, std::less<>> states_;
  std::string defaultState_;
  std::string current_;
  const AnimationClip* clip_ = nullptr;
  double anchorClock_ = 0;
  double anchorTime_ = 0;
  float speed_ = 1;
  AnimationUpdateMode updateMode_ = AnimationUpdateMode::GameTime;
  Rest rest_;
};

}  // namespace engine
