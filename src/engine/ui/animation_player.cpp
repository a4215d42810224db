#include "engine/ui/animation_player.h"

#include "engine/platform/log.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {
// Game time is a sum of frame times; this keeps a 1 s state over after 60 frames of 1/60 s.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

void AnimationPlayer::AddState(std::string name, double seconds) {
  states_[std::move(name)] = seconds;
}

void AnimationPlayer::Play(std::string_view name) {
  auto state = states_.find(name);
  if (state == states_.end()) {
    log::Warning("{} has no animation state {}", Object().Name(), name);
    return;
  }
  current_ = state->first;
  length_ = state->second;
  startedAt_ = GetRuntime().Time().time;
}

double AnimationPlayer::CurrentStateLength(int layer) const {
  return layer == 0 ? length_ : 0;
}

bool AnimationPlayer::IsPlaying() const {
  return !current_.empty() && GetRuntime().Time().time - startedAt_ + kTimeEpsilon < length_;
}

}  // namespace engine
