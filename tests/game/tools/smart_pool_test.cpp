/*
 * Drives the object pool inside a real headless runtime. Each test builds a PoolFixture, spawns,
 * despawns or preloads a prefab, then reads the pool's waiting list, its name counter, and the
 * parent and active state of the objects. An instance circulates: a spawn takes it out of the
 * list, detaches and activates it, and a despawn hides it and puts it back under the container.
 * Waking and destruction take effect as frames run, so tests that depend on them step the runtime
 * first.
 */
#include "game/tools/smart_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/application.h"
#include "game/tools/instantite_spaw_templates.h"
#include "game/tools/pool_identify.h"
#include "game/tools/run_frames.h"
#include "game/tools/spawnable.h"

namespace Torvik::Tools {
namespace {

using testing::RunFrames;

// Notes whether its object was active when the pool announced the spawn.
struct SpawnNotes : engine::Component, ISpawnable {
  // Holds one entry per announced spawn, in order, so it also shows how often this one instance
  // was handed out.
  std::vector<bool> activeAtSpawn;
  void OnSpawn() override { activeAtSpawn.push_back(Object().ActiveSelf()); }
};

// Member order matters: the pool is looked up in the runtime, so the runtime comes first, and the
// prefab is declared before both so that it is destroyed last. Pools are found by the prefab's
// address, hence the calls with &box.
struct PoolFixture {
  engine::Prefab box{"Box", [](engine::SceneObject& o) { o.AddComponent<SpawnNotes>(); }};
  engine::Application runtime;
  SmartPool& pool = SmartPool::Instance(runtime);

  engine::SceneObject& Spawn() { return *pool.Spawn(&box, glm::vec3(0)); }
  // Dereferences the lookup without a check, so a Spawn or Preload must have made the pool first.
  const Pool& BoxPool() const { return *pool.FindPool(&box); }
};

TEST(SmartPool, FirstSpawnMakesAPoolOfFiveAndAnInstanceEndingIn00) {
  PoolFixture f;
  const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  engine::SceneObject* box = f.pool.Spawn(&f.box, {1, 2, 3}, turned);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Name(), "Box_00");
  EXPECT_TRUE(box->ActiveSelf());
  EXPECT_EQ(box->Parent(), nullptr);
  EXPECT_EQ(box->GetTransform().Position(), glm::vec3(1, 2, 3));
  // Two unit quaternions with the same components have a dot product of 1.
  EXPECT_NEAR(glm::dot(box->GetTransform().Rotation(), turned), 1.0f, 1e-6f);
  // Room for the default size is reserved up front, although nothing is waiting yet.
  EXPECT_EQ(f.BoxPool().inactive.capacity(), static_cast<std::size_t>(SmartPool::DEFAULT_POOL_SIZE));
  EXPECT_EQ(f.BoxPool().nextId, 1);
  EXPECT_EQ(box->GetComponent<PoolIdentify>()->pool.lock().get(), &f.BoxPool());
}

TEST(SmartPool, NamesCountOnPastTen) {
  PoolFixture f;
  std::vector<std::string> names;
  // Nothing is returned in between, so each of the eleven spawns has to make a new instance and
  // use a new number.
  for (int i = 0; i < 11; ++i) names.push_back(f.Spawn().Name());
  EXPECT_EQ(names[0], "Box_00");
  EXPECT_EQ(names[9], "Box_09");
  EXPECT_EQ(names[10], "Box_10");
}

TEST(SmartPool, PreloadLeavesInactiveInstancesUnderTheContainer) {
  PoolFixture f;
  f.pool.Preload(&f.box, 3);
  EXPECT_EQ(f.BoxPool().nextId, 3);
  ASSERT_EQ(f.BoxPool().inactive.size(), 3u);
  for (const auto& waiting : f.BoxPool().inactive) {
    EXPECT_FALSE(waiting->ActiveSelf());
    EXPECT_EQ(waiting->Parent(), &f.pool.Container());
  }
  f.Spawn();
  EXPECT_EQ(f.BoxPool().nextId, 3) << "a preloaded instance is used before a new one is made";
}

TEST(SmartPool, ReusesTheLastReturnedFirstAndResetsItsPlace) {
  PoolFixture f;
  engine::SceneObject& a = f.Spawn();
  engine::SceneObject& b = f.Spawn();
  f.pool.Despawn(a);
  f.pool.Despawn(b);
  EXPECT_FALSE(b.ActiveSelf());
  EXPECT_EQ(b.Parent(), &f.pool.Container());

  // The waiting list works as a stack: a went in first and b last, so b comes out now and a at the
  // next spawn. The counter staying at 2 proves that no third instance was made.
  engine::SceneObject* first = f.pool.Spawn(&f.box, {4, 5, 6});
  EXPECT_EQ(first, &b);
  EXPECT_TRUE(b.ActiveSelf());
  EXPECT_EQ(b.Parent(), nullptr);
  EXPECT_EQ(b.GetTransform().Position(), glm::vec3(4, 5, 6));
  EXPECT_EQ(&f.Spawn(), &a);
  EXPECT_EQ(f.BoxPool().nextId, 2);
  // A new instance is already awake and active when told; a reused one is told before it shows.
  EXPECT_EQ(b.GetComponent<SpawnNotes>()->activeAtSpawn, (std::vector<bool>{true, false}));
}

TEST(SmartPool, DespawningTwiceKeepsOneEntry) {
  PoolFixture f;
  engine::SceneObject& a = f.Spawn();
  f.pool.Despawn(a);
  // A second entry would let two later spawns hand out the same object. With one entry, the first
  // spawn gives a and the second has to make Box_01.
  f.pool.Despawn(a);
  EXPECT_EQ(f.BoxPool().inactive.size(), 1u);
  EXPECT_EQ(&f.Spawn(), &a);
  EXPECT_EQ(f.Spawn().Name(), "Box_01");
}

TEST(SmartPool, AnObjectThatWasNeverPooledIsOnlyHidden) {
  PoolFixture f;
  engine::SceneObject& holder = f.runtime.CreateObject("holder");
  // It bears the prefab's name, so a pool that recognised its instances by name alone would
  // wrongly take it in.
  engine::SceneObject& stray = f.runtime.CreateObject("Box", &holder);
  f.pool.Despawn(stray);
  EXPECT_FALSE(stray.ActiveSelf());
  EXPECT_EQ(stray.Parent(), &holder);
  engine::SceneObject& spawned = f.Spawn();
  EXPECT_NE(&spawned, &stray);
  EXPECT_EQ(spawned.Name(), "Box_00");
}

TEST(SmartPool, ADestroyedWaitingInstanceIsDroppedAndSpawnGoesOn) {
  for (bool frameEnds : {false, true}) {
    SCOPED_TRACE(frameEnds ? "destroyed" : "destroy pending");
    PoolFixture f;
    engine::SceneObject& a = f.Spawn();
    engine::SceneObject& b = f.Spawn();
    f.pool.Despawn(a);
    f.pool.Despawn(b);
    // b is on top of the waiting list, so the next spawn meets it first, must discard it and go on
    // to a. Without a frame the destruction is still pending; with one it is complete.
    f.runtime.Destroy(b);
    if (frameEnds) RunFrames(f.runtime, 1);
    EXPECT_EQ(&f.Spawn(), &a);
    EXPECT_TRUE(f.BoxPool().inactive.empty());
    // The list is now empty and numbers are not given back for lost instances, so the third one
    // made is Box_02.
    EXPECT_EQ(f.Spawn().Name(), "Box_02");
  }
}

TEST(SmartPool, AnAbsentTemplateIsIgnored) {
  PoolFixture f;
  EXPECT_EQ(f.pool.Spawn(nullptr, glm::vec3(0)), nullptr);
  f.pool.Preload(nullptr, 3);
  EXPECT_EQ(f.pool.FindPool(nullptr), nullptr);
  EXPECT_TRUE(f.pool.Container().Children().empty());
}

TEST(SmartPool, AnInstanceOfAnEndedPoolIsOnlyHidden) {
  PoolFixture f;
  engine::SceneObject& a = f.Spawn();
  // A spawned instance has no parent, so it outlives the container. After the frame, Instance
  // gives a pool that knows nothing of it, and the despawn must not hang it there.
  f.runtime.Destroy(f.pool.Container());
  RunFrames(f.runtime, 1);
  SmartPool& next = SmartPool::Instance(f.runtime);
  next.Despawn(a);
  EXPECT_FALSE(a.ActiveSelf());
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_EQ(next.FindPool(&f.box), nullptr);
}

TEST(SmartPool, PreloadResourceFillsEveryTemplateOfTheFolder) {
  PoolFixture f;
  engine::Prefab coin{"Coin", {}};
  f.runtime.Resources().Add("Effect/Rewards", f.box);
  f.runtime.Resources().Add("Effect/Rewards", coin);
  f.pool.PreloadResource("Effect/Rewards", 2);
  f.pool.PreloadResource("Effect/Nothing", 2);
  EXPECT_EQ(f.pool.FindPool(&f.box)->inactive.size(), 2u);
  EXPECT_EQ(f.pool.FindPool(&coin)->inactive.size(), 2u);
  // Two templates times two instances; the folder without entries adds none.
  EXPECT_EQ(f.pool.Container().Children().size(), 4u);
}

TEST(SmartPool, InstantiteSpawTemplatesPreloadsItsFoldersOnStart) {
  PoolFixture f;
  engine::Prefab bullet{"Bullet", {}};
  engine::Prefab dash{"DashEnd", {}};
  f.runtime.Resources().Add("Bullets/Player/Bullet_Ashe", bullet);
  f.runtime.Resources().Add("Effect/DashEnd", dash);
  f.runtime.CreateObject("Spawner").AddComponent<InstantiteSpawTemplates>();
  EXPECT_EQ(f.pool.FindPool(&bullet), nullptr) << "waits for the scene to wake";
  // The component preloads when the scene wakes, so the lookup that was null before this frame
  // finds its pools after it.
  RunFrames(f.runtime, 1);
  EXPECT_EQ(f.pool.FindPool(&bullet)->inactive.size(), 5u);
  EXPECT_EQ(f.pool.FindPool(&dash)->inactive.size(), 1u);
}

}  // namespace
}  // namespace Torvik::Tools
