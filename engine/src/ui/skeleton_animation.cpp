/*
 * Keeps time for named animations on numbered tracks. SetAnimation copies a registered name and
 * length into a track with the current game time, and the queries derive elapsed time, loop
 * position and completion from that start. A track with an empty name holds nothing; Find hides
 * it, so the queries treat it like a track that does not exist.
 */
#include "engine/ui/skeleton_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {
// Game time is a sum of frame times; this counts a 1 s animation as complete after 60 frames.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

void SkeletonAnimation::AddAnimation(std::string name, double seconds) {
  animations_[std::move(name)] = seconds;
}

bool SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
  const auto animation = animations_.find(name);
  if (track < 0 || animation == animations_.end()) {
    log::Warning("{} has no animation {} for track {}", Object().Name(), name, track);
    return false;
  }
  // Setting track 2 on an empty list also creates 0 and 1, whose empty names keep them absent to
  // Find.
  if (tracks_.size() <= static_cast<std::size_t>(track)) tracks_.resize(track + 1);
  tracks_[track] = {animation->first, animation->second, loop, GetRuntime().Time().time};
  return true;
}

void SkeletonAnimation::SetToSetupPose() {
  setupPose_ = true;
}

void SkeletonAnimation::ClearTracks() {
  tracks_.clear();
}

std::string_view SkeletonAnimation::CurrentAnimation(int track) const {
  const Track* t = Find(track);
  return t ? std::string_view(t->animation) : std::string_view();
}

bool SkeletonAnimation::IsLooping(int track) const {
  const Track* t = Find(track);
  return t && t->loop;
}

double SkeletonAnimation::TrackTime(int track) const {
  const Track* t = Find(track);
  return t ? GetRuntime().Time().time - t->startedAt : 0;
}

double SkeletonAnimation::AnimationTime(int track) const {
  const Track* t = Find(track);
  // A zero length must stop here, since fmod by zero gives NaN.
  if (!t || t->length <= 0) return 0;
  const double time = TrackTime(track);
  return t->loop ? std::fmod(time, t->length) : std::min(time, t->length);
}

bool SkeletonAnimation::IsComplete(int track) const {
  const Track* t = Find(track);
  // A looping track counts as complete from the end of its first pass on, and an absent track is
  // complete at once.
  return !t || TrackTime(track) + kTimeEpsilon >= t->length;
}

void SkeletonAnimation::LateUpdate() {
  if (std::any_of(tracks_.begin(), tracks_.end(), [](const Track& t) { return !t.animation.empty(); }))
    setupPose_ = false;
}

const SkeletonAnimation::Track* SkeletonAnimation::Find(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
  const Track& t = tracks_[track];
  return t.animation.empty() ? nullptr : &t;
}

}  // namespace engine
