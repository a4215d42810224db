/*
 * Checks that a SkeletonAnimation advances its tracks independently with game time, looping or
 * holding at the end, and that an unknown animation is refused.
 */
#include "engine/ui/skeleton_animation.h"

#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(SkeletonAnimation, TracksPlayTheirAnimationOnGameTime) {
  Application runtime;
  auto& ske = runtime.CreateObject("chest").AddComponent<SkeletonAnimation>();
  ske.AddAnimation("shake", 0.5);
  ske.AddAnimation("open", 1);
  EXPECT_TRUE(ske.InSetupPose());
  EXPECT_TRUE(ske.IsComplete()) << "a free track";

  ASSERT_TRUE(ske.SetAnimation(0, "shake", true));
  ASSERT_TRUE(ske.SetAnimation(1, "open", false));
  // 45 frames are 0.75 s. The looping 0.5 s animation is 0.25 s into its second pass and counts as
  // complete after the first; the 1 s animation is still running.
  for (int i = 0; i < 45; ++i) runtime.Frame(kFrame);
  EXPECT_FALSE(ske.InSetupPose());
  EXPECT_NEAR(ske.TrackTime(0), 0.75, 1e-9);
  EXPECT_NEAR(ske.AnimationTime(0), 0.25, 1e-9) << "a loop goes round";
  EXPECT_TRUE(ske.IsComplete(0));
  EXPECT_NEAR(ske.AnimationTime(1), 0.75, 1e-9);
  EXPECT_FALSE(ske.IsComplete(1));
  for (int i = 0; i < 15; ++i) runtime.Frame(kFrame);
  EXPECT_TRUE(ske.IsComplete(1));
  EXPECT_NEAR(ske.AnimationTime(1), 1, 1e-9) << "held at its end";

  log::Capture capture;
  // A refused name returns false and leaves the track playing what it had.
  EXPECT_FALSE(ske.SetAnimation(0, "fly", false));
  EXPECT_TRUE(capture.Contains("has no animation fly"));
  EXPECT_EQ(ske.CurrentAnimation(0), "shake");
}

}  // namespace
}  // namespace engine
