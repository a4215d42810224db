/*
 * Tests the helpers that act on UI components: switching a skeleton's animation, playing a
 * particle effect and scrolling a list to a target. Each case builds its own runtime, brings the
 * component into a known state by stepping frames, calls the helper once or more and checks the
 * state right away. That immediate check matters, because a further frame would advance track and
 * effect times and pose the skeleton again.
 */
#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/application.h"
#include "engine/ui/particle_effect.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/skeleton_animation.h"
#include "game/content/ui_builder.h"
#include "game/tools/run_frames.h"
#include "game/tools/tools.h"

namespace Torvik::Tools {
namespace {

using brimlo::ui::MakeCanvas;
using brimlo::ui::MakeRect;
using testing::RunFrames;

TEST(ToolsUi, SetAnimationResetsAsAskedThenPlaysOnTrackZero) {
  const struct {
    bool resetSke, clearTracks;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "reset " << c.resetSke << ", clear " << c.clearTracks);
    engine::Application runtime;
    auto& ske = runtime.CreateObject("chest").AddComponent<engine::SkeletonAnimation>();
    for (const char* name : {"chestlevel_shake", "chestlevel_open", "glow"}) ske.AddAnimation(name, 1);
    // Both tracks are busy and ten frames have moved the skeleton out of its setup pose, so a zero
    // track time or a setup pose seen later must come from the call under test.
    ske.SetAnimation(0, "chestlevel_shake", true);
    ske.SetAnimation(1, "glow", true);
    RunFrames(runtime, 10);

    Tools::SetAnimation(ske, "chestlevel_open", false, c.resetSke, c.clearTracks);
    EXPECT_EQ(ske.CurrentAnimation(0), "chestlevel_open");
    EXPECT_FALSE(ske.IsLooping(0));
    EXPECT_DOUBLE_EQ(ske.TrackTime(0), 0);
    // The pose can be checked only before the next frame, when the new animation is applied and
    // replaces it.
    EXPECT_EQ(ske.InSetupPose(), c.resetSke);
    // Track 0 gets the new animation in all four cases, so track 1 is what shows whether the
    // tracks were cleared.
    EXPECT_EQ(ske.CurrentAnimation(1), c.clearTracks ? "" : "glow");
    RunFrames(runtime, 1);
    EXPECT_FALSE(ske.InSetupPose()) << "the new animation poses it";
  }
}

TEST(ToolsUi, SetAnimationWithAnUnknownNameOnlyResets) {
  engine::Application runtime;
  auto& ske = runtime.CreateObject("chest").AddComponent<engine::SkeletonAnimation>();
  ske.AddAnimation("cheststar_shake", 1);
  Tools::SetAnimation(ske, "cheststar_shake", true, false, false);
  engine::log::Capture capture;
  // No animation has this name. The tracks are cleared before the lookup fails, so track 0 ends up
  // empty instead of still looping the old animation, and the log names the one that was asked
  // for.
  Tools::SetAnimation(ske, "cheststar_opne", false, true, true);
  EXPECT_TRUE(capture.Contains("cheststar_opne"));
  EXPECT_EQ(ske.CurrentAnimation(0), "");
}

TEST(ToolsUi, PlayPSActivatesAnInactiveEffectAndNothingMore) {
  for (const bool playOnAwake : {true, false}) {
    SCOPED_TRACE(playOnAwake ? "starts by itself" : "does not start by itself");
    engine::Application runtime;
    engine::SceneObject& fx = runtime.CreateObject("fxMerge");
    auto& ps = fx.AddComponent<engine::ParticleEffect>();
    ps.playOnAwake = playOnAwake;
    fx.SetActive(false);
    // For an inactive object the helper only activates it. Whether particles then run depends on
    // playOnAwake, so the effect that does not start by itself stays dead even though a play was
    // requested.
    Tools::PlayPS(ps, true);
    EXPECT_TRUE(fx.ActiveSelf());
    EXPECT_EQ(ps.IsAlive(), playOnAwake);
  }
}

TEST(ToolsUi, PlayPSOnAnActiveEffectClearsIfAskedAndPlays) {
  const struct {
    const char* name;
    int framesBefore;  // of a 1 s effect started by its activation
    bool clear;
    double timeAfter;  // seconds into the effect right after PlayPS
  } cases[] = {
      {"running, cleared: starts over", 30, true, 0},
      {"running, not cleared: goes on", 30, false, 0.5},
      {"over, not cleared: starts again", 70, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Application runtime;
    auto& ps = runtime.CreateObject("fxMerge").AddComponent<engine::ParticleEffect>();
    // Thirty frames are 0.5 s, halfway through the effect; seventy are about 1.17 s, past its end.
    RunFrames(runtime, c.framesBefore);
    Tools::PlayPS(ps, c.clear);
    EXPECT_TRUE(ps.IsAlive());
    // Playing a running effect without clearing leaves its clock at 0.5, while a cleared or
    // finished one restarts from 0.
    EXPECT_NEAR(ps.Time(), c.timeAfter, 1e-9);
  }
}

TEST(ToolsUi, SnapToScrollsTheContentSoTheTargetMeetsTheViewVertically) {
  engine::Application runtime;
  // Canvas units are 1.5 screen pixels here: the snap works in the view's own units.
  runtime.Module<engine::Screen>().SetSize(720, 1280);
  engine::Canvas& canvas = MakeCanvas(runtime, "Canvas");
  // The pivots of the view and the content are both at the middle of their top edge, and the
  // item's centre lies 1200 units below the content's top. Bringing that centre to the view's
  // pivot therefore moves the content from 0 to -1200.
  engine::UiRect& view = MakeRect(runtime, "Scroll", canvas.Object(),
                                  {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, -500}, {800, 1000}});
  engine::UiRect& content =
      MakeRect(runtime, "Content", view.Object(), {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {50, 0}, {800, 3000}});
  engine::UiRect& item = MakeRect(runtime, "Item", content.Object(),
                                  {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 1200}, {700, 200}});
  auto& scroll = view.Object().AddComponent<engine::ScrollRect>();
  // The helper moves the rect named here, so it has to be set before the first snap.
  scroll.content = engine::RefTo(&content);

  Tools::SnapTo(scroll, item.Position());
  EXPECT_FLOAT_EQ(content.AnchoredPosition().y, -1200);
  EXPECT_FLOAT_EQ(content.AnchoredPosition().x, 50) << "the horizontal position is kept";
  EXPECT_NEAR(item.Position().y, view.Position().y, 1e-3f);

  // Snapping to where the target is now changes nothing more.
  Tools::SnapTo(scroll, item.Position());
  EXPECT_FLOAT_EQ(content.AnchoredPosition().y, -1200);

  // A target below the view's pivot pulls the content up by the distance.
  Tools::SnapTo(scroll, view.Position() + glm::vec2(0, 300 * canvas.ScaleFactor()));
  EXPECT_FLOAT_EQ(content.AnchoredPosition().y, -1500);
}

}  // namespace
}  // namespace Torvik::Tools
