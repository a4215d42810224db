/*
 * Compares two singletons that survive scene loads and settle duplicates in opposite ways: one
 * keeps the first instance, the other the newest. The tests add instances, ask Instance() who
 * holds the slot, then load an empty scene and look objects up by name to see which are left.
 */
#include "game/tools/persistent_singleton.h"

#include <gtest/gtest.h>

#include "engine/scene/application.h"
#include "game/tools/persistent_humble_singleton.h"
#include "game/tools/run_frames.h"

namespace Torvik::Tools {
namespace {

using testing::RunFrames;

// Makes the base's _enabled readable: true for the instance that took the slot, false for a
// refused duplicate.
struct Keeper : PersistentSingleton<Keeper> {
  bool TookTheSlot() const { return _enabled; }
};

struct Newest : PersistentHumbleSingleton<Newest> {};

// A runtime with a second, empty scene to load.
struct SceneFixture {
  engine::Application runtime;
  SceneFixture() {
    runtime.RegisterScene("Next", [](engine::Runtime&) {});
  }
  void LoadNext() {
    runtime.LoadScene("Next");
    // The frame lets the requested load and pending destructions take effect.
    RunFrames(runtime, 1);
  }
};

TEST(PersistentSingleton, TheFirstInstanceStaysAndLaterOnesDestroyThemselves) {
  SceneFixture f;
  Keeper& first = f.runtime.CreateObject("first").AddComponent<Keeper>();
  Keeper& second = f.runtime.CreateObject("second").AddComponent<Keeper>();
  EXPECT_TRUE(first.TookTheSlot());
  // The refused object still exists here. After LoadNext() the reference must not be used.
  EXPECT_FALSE(second.TookTheSlot());
  EXPECT_EQ(&Keeper::Instance(f.runtime), &first);
  f.LoadNext();
  EXPECT_NE(f.runtime.FindObject("first"), nullptr) << "survives the scene load";
  EXPECT_EQ(f.runtime.FindObject("second"), nullptr);
  EXPECT_EQ(&Keeper::Instance(f.runtime), &first);
}

TEST(PersistentSingleton, InstanceCreatesOneThatSurvivesSceneLoads) {
  SceneFixture f;
  // No instance exists yet, so this call has to create one.
  Keeper& created = Keeper::Instance(f.runtime);
  EXPECT_TRUE(created.TookTheSlot());
  f.LoadNext();
  EXPECT_EQ(&Keeper::Instance(f.runtime), &created);
}

TEST(PersistentHumbleSingleton, TheNewestInstanceWins) {
  SceneFixture f;
  Newest& old = f.runtime.CreateObject("old").AddComponent<Newest>();
  // Puts 10/60 s between the two, so that the second has the later InitializationTime.
  RunFrames(f.runtime, 10);
  Newest& young = f.runtime.CreateObject("young").AddComponent<Newest>();
  EXPECT_FLOAT_EQ(young.InitializationTime, 10.0f / 60.0f);
  EXPECT_EQ(&Newest::Instance(f.runtime), &young) << "the slot moves on at once";
  // Only marked so far, which is why old can still be read; the object is gone after the next
  // frame.
  EXPECT_TRUE(old.Object().DestroyPending());
  f.LoadNext();
  EXPECT_EQ(f.runtime.FindObject("old"), nullptr);
  EXPECT_NE(f.runtime.FindObject("young"), nullptr) << "survives the scene load";
  EXPECT_EQ(&Newest::Instance(f.runtime), &young);
}

TEST(PersistentHumbleSingleton, InstancesOfTheSameMomentBothStay) {
  SceneFixture f;
  Newest& a = f.runtime.CreateObject("a").AddComponent<Newest>();
  // No frame runs between the two, so their times are equal and neither counts as older.
  f.runtime.CreateObject("b").AddComponent<Newest>();
  RunFrames(f.runtime, 1);
  EXPECT_NE(f.runtime.FindObject("a"), nullptr);
  EXPECT_NE(f.runtime.FindObject("b"), nullptr);
  EXPECT_EQ(&Newest::Instance(f.runtime), &a) << "a later one takes only an empty slot";
}

}  // namespace
}  // namespace Torvik::Tools
