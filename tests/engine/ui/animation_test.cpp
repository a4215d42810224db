/*
 * Checks animation from the bottom up: a curve's value between keys, a clip's pose at a given
 * time, and then an AnimationPlayer that applies poses to a UI element as frames pass. The
 * Animated fixture supplies the element and three states, and the tests advance it in frames of
 * 1/60 s, so expected values follow from frame counts. Play picks a state, frames move its time
 * on, and deactivating the object puts the element back to rest.
 */
#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "engine/scene/application.h"
#include "engine/ui/animation_player.h"
#include "engine/ui/ui_element_making.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Advances n sixtieths of a second: 6 frames are 0.1 s, 15 frames are 0.25 s.
void Frames(Application& runtime, int n) {
  for (int i = 0; i < n; ++i) runtime.Frame(kFrame);
}

// 0.25 s: shrinks to nothing and fades out, as a closing panel does.
AnimationClip Popdown() {
  AnimationClip clip;
  clip.length = 0.25;
  clip.scale = {{0, 1}, {0.25f, 0}};
  clip.alpha = {{0, 1}, {0.25f, 0}};
  return clip;
}

// 1 s, looping: a hop up by 40 units and back.
AnimationClip Hop() {
  AnimationClip clip;
  clip.length = 1;
  clip.loop = true;
  // Offsets are added to the resting position, and a smaller y is higher up, so -40 is the top of
  // the hop.
  clip.offsetY = {{0, 0}, {0.5f, -40}, {1, 0}};
  return clip;
}

TEST(AnimationCurve, IsStraightBetweenKeysAndLevelOutside) {
  // The keys are deliberately out of order and two share time 2. The curve sorts them and jumps
  // there: just before 2 it is level at 10, at 2 it takes the later key's 30, and at 2.5 it is
  // halfway down to 0, at 15.
  const AnimationCurve curve{{1, 10}, {0, 0}, {2, 10}, {2, 30}, {3, 0}};
  const std::pair<float, float> cases[] = {
      {-1, 0}, {0, 0}, {0.5f, 5}, {1, 10}, {1.5f, 10}, {2, 30}, {2.5f, 15}, {3, 0}, {9, 0},
  };
  for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
  // A curve without keys reads as 0 instead of failing.
  EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(1), 0);
}

TEST(AnimationClip, SamplesOnlyWhatItAnimatesAndWrapsWhenLooping) {
  const AnimationPose closing = Popdown().Sample(0.1);
  EXPECT_FALSE(closing.offset);
  // Stops the test here if either value is missing, because the next lines dereference them.
  ASSERT_TRUE(closing.scale && closing.alpha);
  // 0.1 s is 0.4 of the clip's 0.25 s, which leaves 1 - 0.4 = 0.6.
  EXPECT_FLOAT_EQ(*closing.scale, 0.6f);
  EXPECT_FLOAT_EQ(*Popdown().Sample(5).scale, 0) << "holds its last pose";

  const AnimationClip hop = Hop();
  EXPECT_FALSE(hop.Sample(0).scale);
  EXPECT_FLOAT_EQ(hop.Sample(0.25).offset->y, -20);
  // 1.25 s wraps to 0.25 s in the one-second loop, halfway to the top: -40 × 0.5 = -20.
  EXPECT_FLOAT_EQ(hop.Sample(1.25).offset->y, -20) << "starts over";
  EXPECT_FLOAT_EQ(hop.Sample(0.25).offset->x, 0);
}

// A panel-like element with a player holding the two clips and a state that only takes time.
struct Animated {
  // Must stay the first member: the ones below are built from it in declaration order and refer to
  // objects living in it.
  Application runtime;
  Canvas& canvas = CreateCanvas(runtime, "Canvas", 0);
  UiRect& rect = CreateRect(runtime, "panel", canvas.Object(),
                            {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {400, 400}});
  AnimationPlayer& player = rect.Object().AddComponent<AnimationPlayer>();

  Animated() {
    player.AddState("PanelPopdown", Popdown());
    player.AddState("Hop", Hop());
    // Has a length but no clip, so it changes no pose and serves for measuring time alone.
    player.AddState("Wait", 0.5);
  }
  float Scale() const { return rect.GetTransform().LocalScale().x; }
  float Y() const { return rect.AnchoredPosition().y; }
};

TEST(AnimationPlayer, PlaysAStateToItsEndAndHoldsThere) {
  Animated a;
  a.player.Play("PanelPopdown");
  EXPECT_EQ(a.player.CurrentState(), "PanelPopdown");
  EXPECT_DOUBLE_EQ(a.player.CurrentStateLength(), 0.25);
  EXPECT_FLOAT_EQ(a.Scale(), 1);
  Frames(a.runtime, 6);
  EXPECT_NEAR(a.Scale(), 0.6f, 1e-4f);
  EXPECT_NEAR(a.rect.alpha, 0.6f, 1e-4f);
  EXPECT_TRUE(a.player.IsPlaying());
  // 6 + 9 = 15 frames make up the clip's 0.25 s, so the state ends here and later frames must not
  // change the pose.
  Frames(a.runtime, 9);
  EXPECT_FALSE(a.player.IsPlaying()) << "over after 15 frames";
  EXPECT_FLOAT_EQ(a.Scale(), 0);
  EXPECT_FLOAT_EQ(a.rect.alpha, 0);
  Frames(a.runtime, 5);
  EXPECT_FLOAT_EQ(a.Scale(), 0);
  EXPECT_FLOAT_EQ(a.Y(), 100) << "what the clip does not animate is left alone";
}

TEST(AnimationPlayer, MovesRelativeToWhereTheObjectRestsAndPutsItBackWhenSwitchedOff) {
  Animated a;
  a.player.Play("Hop");
  Frames(a.runtime, 15);
  // A quarter second into the hop the offset is -20, so the resting 100 becomes 80. Another 60
  // frames are one full loop and lead back to the same value.
  EXPECT_NEAR(a.Y(), 80, 1e-3f);
  Frames(a.runtime, 60);
  EXPECT_NEAR(a.Y(), 80, 1e-3f) << "a loop goes round";
  EXPECT_TRUE(a.player.IsPlaying());
  a.player.Play("PanelPopdown");
  Frames(a.runtime, 15);
  EXPECT_NEAR(a.Y(), 80, 1e-3f) << "a state that does not move it keeps the last offset";

  // Deactivating undoes offset, scale and opacity together and clears the current state.
  a.rect.Object().SetActive(false);
  EXPECT_FLOAT_EQ(a.Y(), 100);
  EXPECT_FLOAT_EQ(a.Scale(), 1);
  EXPECT_FLOAT_EQ(a.rect.alpha, 1);
  EXPECT_EQ(a.player.CurrentState(), "");
  EXPECT_FALSE(a.player.IsPlaying());
}

TEST(AnimationPlayer, StartsItsDefaultStateWheneverItBecomesActive) {
  Animated a;
  a.player.SetDefaultState("Hop");
  // On an active player with nothing playing, setting the default starts it at once.
  EXPECT_EQ(a.player.CurrentState(), "Hop");
  a.player.Play("Wait");
  a.rect.Object().SetActive(false);
  a.rect.Object().SetActive(true);
  EXPECT_EQ(a.player.CurrentState(), "Hop");

  // A state played while inactive wins over the default.
  a.rect.Object().SetActive(false);
  a.player.Play("Wait");
  a.rect.Object().SetActive(true);
  EXPECT_EQ(a.player.CurrentState(), "Wait");

  AnimationController breath;
  breath.states["Breath"] = Hop();
  breath.defaultState = "Breath";
  // Replaces the whole set of states, so the old ones are gone, and starts the new default
  // although another state was playing.
  a.player.SetController(breath);
  EXPECT_EQ(a.player.CurrentState(), "Breath");
  EXPECT_FALSE(a.player.HasState("Wait"));
}

TEST(AnimationPlayer, SpeedAndClockDecideHowFastStatesRun) {
  Animated a;
  a.player.Play("Wait");
  Frames(a.runtime, 6);
  a.player.SetSpeed(0);
  Frames(a.runtime, 60);
  EXPECT_NEAR(a.player.StateTime(), 0.1, 1e-9) << "frozen where it was";
  a.player.SetSpeed(2);
  // Three frames at double speed add 0.1 s to the 0.1 s at which the state was frozen.
  Frames(a.runtime, 3);
  EXPECT_NEAR(a.player.StateTime(), 0.2, 1e-9);

  // At time scale 0 only a player on real time goes on.
  a.runtime.Time().timeScale = 0;
  a.player.SetSpeed(1);
  Frames(a.runtime, 6);
  EXPECT_NEAR(a.player.StateTime(), 0.2, 1e-9);
  a.player.SetUpdateMode(AnimationUpdateMode::RealTime);
  Frames(a.runtime, 6);
  // Six real-time frames add 0.1 s; the total stays below the state's 0.5 s, so its end does not
  // interfere with the measurement.
  EXPECT_NEAR(a.player.StateTime(), 0.3, 1e-9);
}

TEST(AnimationPlayer, AnUnknownStateIsLoggedAndChangesNothing) {
  Animated a;
  a.player.Play("Hop");
  log::Capture capture;
  a.player.Play("Missing");
  EXPECT_TRUE(capture.Contains("has no animation state Missing"));
  EXPECT_EQ(a.player.CurrentState(), "Hop");
}

}  // namespace
}  // namespace engine
