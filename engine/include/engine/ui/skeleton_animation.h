#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// A skeletal 2D animation (the chests), in the user interface or in the scene. It knows its
// skeleton's named animations and their lengths; animations play on numbered tracks, track 0 being
// the base one, each track one animation at a time, looping or not, on game time. The window
// backend poses the bones; this keeps what plays where and whether the skeleton still stands in its
// set-up pose (the pose it was drawn in, before any animation moved it).
class SkeletonAnimation : public Component {
 public:
  void AddAnimation(std::string name, double seconds);
  bool HasAnimation(std::string_view name) const { return animations_.contains(name); }

  // Plays `name` on `track` from its start, in place of what played there. An unknown name is
  // logged and changes nothing; returns whether it plays.
  bool SetAnimation(int track, std::string_view name, bool loop);
  // Puts every bone back into the set-up pose; the tracks keep playing and pose it again.
  void SetToSetupPose();
  // Stops every track; the bones stay where the animations left them.
  void ClearTracks();

  // The animation on the track, empty when the track is free.
  std::string_view CurrentAnimation(int track = 0) const;
  bool IsLooping(int track = 0) const;
  // Seconds since the track's animation was set.
  double TrackTime(int track = 0) const;
  // Where in its animation the track is: wrapped for a loop, held at the end otherwise.
  double AnimationTime(int track = 0) const;
  // Whether a track's animation has played to its end once (a free track counts as complete).
  bool IsComplete(int track = 0) const;
  bool InSetupPose() const { return setupPose_; }

 protected:
  // The frame's pose: any animation on a track moves the bones out of the set-up pose.
  void LateUpdate() override;

 private:
  struct Track {
    std::string animation;
    double length = 0;
    bool loop = false;
    double startedAt = 0;
  };
  const Track* Find(int track) const;

  std::map<std::string, double, std::less<>> animations_;
  std::vector<Track> tracks_;
  bool setupPose_ = true;
};

}  // namespace engine
