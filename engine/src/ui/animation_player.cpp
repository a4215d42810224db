/*
 * Plays one clip at a time by laying its pose over the object's own values. Play picks the clip,
 * LateUpdate samples it each frame, and Apply notes a property's rest value before first animating
 * it. Restore puts those values back when the player is disabled or gets another controller. The
 * time in a state is not summed up but derived from an anchor, so changes of speed or clock have
 * to re-anchor first.
 */
#include "engine/ui/animation_player.h"

#include <cassert>

#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {
// Game time is a sum of frame times; this keeps a 1 s state over after 60 frames of 1/60 s.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

void AnimationPlayer::AddState(std::string name, double seconds) {
  // A clip with a length but no curves moves nothing, yet IsPlaying still holds for that long.
  AnimationClip clip;
  clip.length = seconds;
  AddState(std::move(name), std::move(clip));
}

void AnimationPlayer::AddState(std::string name, AnimationClip clip) {
  // Assigned in place: a playing state that is replaced plays on with its new clip.
  states_[std::move(name)] = std::move(clip);
}

void AnimationPlayer::SetController(const AnimationController& controller) {
  Restore();
  current_.clear();
  // Points into states_, so it is dropped before the map is replaced.
  clip_ = nullptr;
  states_ = controller.states;
  defaultState_ = controller.defaultState;
  // While the player is inactive, the default state waits for OnEnable.
  if (IsActiveAndEnabled() && !defaultState_.empty()) Play(defaultState_);
}

void AnimationPlayer::SetDefaultState(std::string name) {
  defaultState_ = std::move(name);
  // A state that is already playing is not interrupted.
  if (IsActiveAndEnabled() && current_.empty() && !defaultState_.empty()) Play(defaultState_);
}

void AnimationPlayer::Play(std::string_view name) {
  auto state = states_.find(name);
  if (state == states_.end()) {
    log::Warning("{} has no animation state {}", Object().Name(), name);
    return;
  }
  current_ = state->first;
  clip_ = &state->second;
  // Playing the current state again restarts it from 0; the speed is kept.
  anchorClock_ = Clock();
  anchorTime_ = 0;
  // Shows the first pose at once instead of waiting for LateUpdate.
  Apply();
}

double AnimationPlayer::CurrentStateLength(int layer) const {
  return layer == 0 && clip_ ? clip_->length : 0;
}

bool AnimationPlayer::IsPlaying() const {
  if (!clip_) return false;
  return clip_->loop || StateTime() + kTimeEpsilon < clip_->length;
}

double AnimationPlayer::StateTime() const {
  if (!clip_) return 0;
  // Anchored at 1 s with speed 2, the state is at 2 s after 0.5 s on the clock.
  return anchorTime_ + (Clock() - anchorClock_) * speed_;
}

void AnimationPlayer::SetSpeed(float speed) {
  assert(speed >= 0 && "states play forwards");
  // Banks the time played at the old speed; otherwise the new speed would rescale it too.
  Reanchor();
  speed_ = speed;
}

void AnimationPlayer::SetUpdateMode(AnimationUpdateMode mode) {
  Reanchor();
  updateMode_ = mode;
  // Reanchor has read the old clock. The two clocks differ, so the anchor must be read again from
  // the new one.
  anchorClock_ = Clock();
}

void AnimationPlayer::OnEnable() {
  if (current_.empty() && !defaultState_.empty()) Play(defaultState_);
}

void AnimationPlayer::OnDisable() {
  Restore();
  // Forgetting the state makes OnEnable begin again with the default one.
  current_.clear();
  clip_ = nullptr;
}

void AnimationPlayer::LateUpdate() {
  // Comes after Update, so it overwrites what Update wrote to the animated properties.
  Apply();
}

double AnimationPlayer::Clock() const {
  const GameTime& time = GetRuntime().Time();
  return updateMode_ == AnimationUpdateMode::RealTime ? time.realTime : time.time;
}

void AnimationPlayer::Reanchor() {
  anchorTime_ = StateTime();
  anchorClock_ = Clock();
}

void AnimationPlayer::Apply() {
  if (!clip_) return;
  const AnimationPose pose = clip_->Sample(StateTime());
  Transform& transform = GetTransform();
  if (pose.offset) {
    // Noted once only; reading it each frame would add the offset again and again. Depth is read
    // fresh, so other code can still change z.
    if (!rest_.position) rest_.position = glm::vec2(transform.LocalPosition());
    transform.SetLocalPosition(glm::vec3(*rest_.position + *pose.offset, transform.LocalPosition().z));
  }
  if (pose.scale) {
    if (!rest_.scale) rest_.scale = transform.LocalScale();
    // A rest scale of 2 and a pose of 1.5 give 3 in x and y; z keeps its rest value.
    transform.SetLocalScale(glm::vec3(glm::vec2(*rest_.scale) * *pose.scale, rest_.scale->z));
  }
  UiRect* rect = Object().GetComponent<UiRect>();
  if (pose.alpha && rect) {
    if (!rest_.alpha) rest_.alpha = rect->alpha;
    rect->alpha = *rest_.alpha * *pose.alpha;
  }
}

void AnimationPlayer::Restore() {
  Transform& transform = GetTransform();
  if (rest_.position) transform.SetLocalPosition(glm::vec3(*rest_.position, transform.LocalPosition().z));
  if (rest_.scale) transform.SetLocalScale(*rest_.scale);
  if (UiRect* rect = Object().GetComponent<UiRect>(); rect && rest_.alpha) rect->alpha = *rest_.alpha;
  // Emptied so the next Apply notes fresh values. Play does not restore, so a new state builds on
  // the same rest values.
  rest_ = {};
}

}  // namespace engine
