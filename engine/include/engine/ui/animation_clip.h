#pragma once
#include <initializer_list>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// One key of a curve: the value at a time, in seconds from the clip's start.
struct Keyframe {
  float time = 0;
  float value = 0;
};

// A value over time, straight lines between its keys and level before the first and after the last.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are sorted by time.
  AnimationCurve(std::initializer_list<Keyframe> keys);

  bool Empty() const { return keys_.empty(); }
  // 0 for a curve without keys.
  float Evaluate(float time) const;

 private:
  std::vector<Keyframe> keys_;
};

// What a clip sets at one moment; a property the clip has no curve for is left alone.
struct AnimationPose {
  std::optional<glm::vec2> offset;  // added to the object's resting local position (x, y)
  std::optional<float> scale;       // times the object's resting local scale
  std::optional<float> alpha;       // the group alpha of the object's UiRect
};

// A simple animation of one object: an offset of its position, a uniform scale and an opacity,
// each a curve over the clip's `length` in seconds. A looping clip starts over at its end; one that
// does not holds its last pose.
struct AnimationClip {
  double length = 0;
  bool loop = false;
  AnimationCurve offsetX;
  AnimationCurve offsetY;
  AnimationCurve scale;
  AnimationCurve alpha;

  // The pose `time` seconds after the clip started.
  AnimationPose Sample(double time) const;
};

}  // namespace engine
