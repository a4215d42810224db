/*
 * Evaluates keyed curves and joins them into the pose of a clip at a given time. A curve without
 * keys leaves its part of the pose unset.
 */
#include "engine/ui/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) {
  // Stable, so keys with equal times keep their given order and form a jump: at that very time the
  // last of them counts.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The end checks above ensure a key on both sides, and b is strictly later than a, so the
  // division below is never by zero.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  return a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time);
}

AnimationPose AnimationClip::Sample(double time) const {
  double at = std::max(time, 0.0);
  // At 5 s, a 2 s clip is sampled at 1 s if it loops, else at its end.
  if (length > 0) at = loop ? std::fmod(at, length) : std::min(at, length);
  const auto t = static_cast<float>(at);
  AnimationPose pose;
  if (!offsetX.Empty() || !offsetY.Empty()) pose.offset = glm::vec2(offsetX.Evaluate(t), offsetY.Evaluate(t));
  if (!scale.Empty()) pose.scale = scale.Evaluate(t);
  if (!alpha.Empty()) pose.alpha = alpha.Evaluate(t);
  return pose;
}

}  // namespace engine
