/*
 * Checks the components that hide an object or return it to its pool after a delay, an animation
 * or a particle effect. The tests spawn from a prefab or build a scene object, count frames until
 * it goes inactive, then look in the pool's inactive list to tell a return from mere hiding.
 * Frames last 1/60 s, so the expected counts are seconds of game time multiplied by 60. Several
 * tests spawn again to see that the wait starts afresh on reuse.
 */
#include <gtest/gtest.h>

#include "engine/scene/application.h"
#include "engine/ui/animation_player.h"
#include "engine/ui/particle_effect.h"
#include "game/tools/auto_deactive_after_delay.h"
#include "game/tools/auto_deactive_particle.h"
#include "game/tools/auto_despawn_after_finish_animation.h"
#include "game/tools/auto_despawn_particle.h"
#include "game/tools/run_frames.h"
#include "game/tools/smart_pool.h"

namespace Torvik::Tools {
namespace {

using testing::RunFrames;

// Frames until the object goes inactive; -1 when it is still active after `limit` frames.
int FramesUntilHidden(engine::Application& runtime, const engine::SceneObject& object, int limit = 200) {
  // A frame runs before the check, so the smallest result is 1, even for an object that was
  // already hidden.
  for (int frames = 1; frames <= limit; ++frames) {
    RunFrames(runtime, 1);
    if (!object.ActiveSelf()) return frames;
  }
  return -1;
}

// Compares addresses, so it finds this very instance and not merely one of the same prefab.
bool Waiting(const Pool& pool, const engine::SceneObject& object) {
  for (const auto& entry : pool.inactive)
    if (entry.Get() == &object) return true;
  return false;
}

TEST(AutoReturn, DeActiveAfterDelayReturnsAfterGameTimeOnEveryActivation) {
  // Declared before the runtime and so destroyed after it. The pool is looked up by the prefab's
  // address, which must stay valid.
  engine::Prefab spark{"Spark",
                       [](engine::SceneObject& o) { o.AddComponent<AutoDeActiveAfterDelay>().delay = 0.5f; }};
  engine::Application runtime;
  SmartPool& pool = SmartPool::Instance(runtime);
  engine::SceneObject* instance = pool.Spawn(&spark, glm::vec3(0));
  // 0.5 s at 60 frames per second.
  EXPECT_EQ(FramesUntilHidden(runtime, *instance), 30);
  EXPECT_TRUE(Waiting(*pool.FindPool(&spark), *instance));

  // At half speed a frame adds 1/120 s of game time, so the same 0.5 s takes 60 frames.
  runtime.Time().timeScale = 0.5;
  // The pool hands back the same instance, so the delay has to restart on activation and not just
  // on creation.
  EXPECT_EQ(pool.Spawn(&spark, glm::vec3(0)), instance);
  EXPECT_EQ(FramesUntilHidden(runtime, *instance), 60);
  EXPECT_TRUE(Waiting(*pool.FindPool(&spark), *instance));
}

TEST(AutoReturn, DeActiveAfterDelayOnlyHidesASceneObject) {
  engine::Application runtime;
  engine::SceneObject& banner = runtime.CreateObject("banner");
  // Set up while inactive, as a scene is built, so that the delay is in place on activation.
  banner.SetActive(false);
  banner.AddComponent<AutoDeActiveAfterDelay>().delay = 0.25f;
  banner.SetActive(true);
  EXPECT_EQ(FramesUntilHidden(runtime, banner), 15);
  // The banner never came from a pool, and hiding it must not put it under the pool container.
  EXPECT_EQ(SmartPool::Instance(runtime).Container().Children().size(), 0u);
}

// The delay goes in as set on the prefab; delayAfterwards is what the component holds once the
// frames have run.
struct AnimationCase {
  const char* name;
  float delay;
  bool playOnAwake;
  int framesUntilReturned;  // -1: never
  float delayAfterwards;
};

TEST(AutoReturn, DespawnAfterFinishAnimationWaitsForTheState) {
  // The state "Burst" lasts 0.25 s. With delay 0 that length is written into the component, giving
  // 15 frames; a delay of 0.5 is kept and gives 30. Without PlayOnAwake nothing starts, so the
  // delay stays 0 and the object stays active.
  const AnimationCase cases[] = {
      {"delay 0 takes the state's length", 0, true, 15, 0.25f},
      {"a set delay wins", 0.5f, true, 30, 0.5f},
      {"not playing on activation", 0, false, -1, 0},
  };
  for (const AnimationCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Prefab pop{"Pop", [&](engine::SceneObject& o) {
                         auto& auto_return = o.AddComponent<AutoDespawnAfterFinishAnimation>();
                         auto_return.animationName = "Burst";
                         auto_return.delay = c.delay;
                         auto_return.PlayOnAwake = c.playOnAwake;
                         // The player sits on a child, so the component has to search below its
                         // own object to find it.
                         engine::SceneObject& art = o.GetRuntime().CreateObject("Art", &o);
                         art.AddComponent<engine::AnimationPlayer>().AddState("Burst", 0.25);
                       }};
    engine::Application runtime;
    SmartPool& pool = SmartPool::Instance(runtime);
    engine::SceneObject* instance = pool.Spawn(&pop, glm::vec3(0));
    const auto* player = instance->GetComponentInChildren<engine::AnimationPlayer>();
    // Checked before any frame has run: activation by Spawn() alone must have started the state.
    EXPECT_EQ(player->IsPlaying(), c.playOnAwake);
    EXPECT_EQ(player->CurrentState(), c.playOnAwake ? "Burst" : "");
    // The limit of 60 is twice the longest expected wait, enough to call the remaining case never.
    EXPECT_EQ(FramesUntilHidden(runtime, *instance, 60), c.framesUntilReturned);
    EXPECT_EQ(instance->GetComponent<AutoDespawnAfterFinishAnimation>()->delay, c.delayAfterwards);
    // This instance is still active, so the checks on return and reuse do not apply.
    if (c.framesUntilReturned < 0) continue;
    EXPECT_TRUE(Waiting(*pool.FindPool(&pop), *instance));
    EXPECT_FALSE(player->IsPlaying());
    // In the first case the component now holds 0.25 instead of 0, and the second wait must still
    // be 15 frames.
    pool.Spawn(&pop, glm::vec3(0));
    EXPECT_EQ(FramesUntilHidden(runtime, *instance, 60), c.framesUntilReturned) << "again when reused";
  }
}

enum class ParticleKind { Despawn, Deactive };

// isGotParrent picks the target: the parent when true, the effect's own object when false. Only
// despawning the parent returns something to the pool, because the parent is the pooled root.
struct ParticleCase {
  const char* name;
  ParticleKind kind;
  bool isGotParrent;
  bool returnedToPool;
};

// The effect sits on a child "Fx" of the pooled root "Burst".
TEST(AutoReturn, ParticleComponentsActWhenTheEffectIsOver) {
  const ParticleCase cases[] = {
      {"despawn own object", ParticleKind::Despawn, false, false},
      {"despawn the parent", ParticleKind::Despawn, true, true},
      {"deactivate own object", ParticleKind::Deactive, false, false},
      {"deactivate the parent", ParticleKind::Deactive, true, false},
  };
  for (const ParticleCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Prefab burst{"Burst", [&](engine::SceneObject& o) {
                           engine::SceneObject& fx = o.GetRuntime().CreateObject("Fx", &o);
                           fx.AddComponent<engine::ParticleEffect>().duration = 0.5;
                           // The two component types differ, so one branch is cast to their common
                           // base and the other converts to it. The flag can then be set in one
                           // place.
                           ParticleEndWatch& watch =
                               c.kind == ParticleKind::Despawn
                                   ? static_cast<ParticleEndWatch&>(fx.AddComponent<AutoDespawnParticle>())
                                   : fx.AddComponent<AutoDeactiveParticle>();
                           watch.isGotParrent = c.isGotParrent;
                         }};
    engine::Application runtime;
    SmartPool& pool = SmartPool::Instance(runtime);
    engine::SceneObject* root = pool.Spawn(&burst, glm::vec3(0));
    engine::SceneObject& fx = *root->FindChild("Fx");
    engine::SceneObject& target = c.isGotParrent ? *root : fx;
    // The effect lasts 0.5 s, which is 30 frames.
    EXPECT_EQ(FramesUntilHidden(runtime, target), 30);
    EXPECT_EQ(Waiting(*pool.FindPool(&burst), *root), c.returnedToPool);
    // Hiding the root leaves the child's own flag set, so fx reads as active exactly when the
    // parent was the target.
    EXPECT_EQ(fx.ActiveSelf(), c.isGotParrent) << "only the target is hidden";
  }
}

TEST(AutoReturn, AClearedEffectCountsAsOver) {
  engine::Application runtime;
  engine::SceneObject& fx = runtime.CreateObject("Fx");
  auto& effect = fx.AddComponent<engine::ParticleEffect>();
  // 5 s would take 300 frames, so a hide right after Clear() cannot come from the effect running
  // out.
  effect.duration = 5;
  fx.AddComponent<AutoDeactiveParticle>();
  RunFrames(runtime, 3);
  EXPECT_TRUE(fx.ActiveSelf());
  effect.Clear();
  EXPECT_FALSE(effect.IsAlive());
  EXPECT_EQ(FramesUntilHidden(runtime, fx), 1);
}

}  // namespace
}  // namespace Torvik::Tools
